/*
 * Collects frames as palette indices and writes them out as one looping GIF. Adding a frame
 * reduces its pixels to indices at once, so the source images are not kept; saving builds the
 * whole file in memory, packing the indices of each frame into fixed-width codes on the way. The
 * cube constants tie the two halves together: the index formula used for pixels and the colour
 * table written to the file must stay inverse to each other.
 */
#include "GifWriter.h"

#include <QFile>

namespace {
constexpr int kReds = 6, kGreens = 7, kBlues = 6;
constexpr unsigned char kTransparent = 255;
constexpr int kClearCode = 256;
constexpr int kEndCode = 257;
constexpr int kCodeWidth = 9;
// A decoder still builds its table, adding an entry for each code but the first after a clear,
// from 258 on. After 250 codes the next free entry is 507, below the 512 at which it would expect
// ten-bit codes.
constexpr int kCodesBetweenClears = 250;

void putWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs codes least significant bit first, as GIF wants.
class BitPacker
{
public:
    void put(int code)
    {
        // At most 7 bits are left over from earlier codes, so no more than 16 are ever held. Code
        // 256 emits byte 0 and leaves one set bit; 210 after it emits 0xA5 and leaves two bits.
        m_acc |= uint32_t(code) << m_bits;
        m_bits += kCodeWidth;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    // Pads the last byte with zero bits. Call it once, after the last code, as the leftover bits
    // are not cleared.
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xff));
        return m_bytes;
    }

private:
    uint32_t m_acc = 0;
    int m_bits = 0;
    QByteArray m_bytes;
};
} // namespace

unsigned char GifWriter::paletteIndex(QRgb pixel)
{
    if (qAlpha(pixel) < 128)
        return kTransparent;
    const int r = (qRed(pixel) * (kReds - 1) + 127) / 255;
    const int g = (qGreen(pixel) * (kGreens - 1) + 127) / 255;
    const int b = (qBlue(pixel) * (kBlues - 1) + 127) / 255;
    // The largest index is (5 * 7 + 6) * 6 + 5 = 251, so no colour meets the transparent entry.
    // Pure red gives 210.
    return static_cast<unsigned char>((r * kGreens + g) * kBlues + b);
}

void GifWriter::addFrame(const QImage &frame, int delayMs)
{
    // This format is not premultiplied, so a half transparent pixel keeps its full colour, and its
    // lines can be read as QRgb.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    if (m_frames.isEmpty()) {
        m_width = image.width();
        m_height = image.height();
    }
    Frame f;
    // GIF counts hundredths of a second: 84 ms gives 8, 85 ms gives 9, and anything shorter than
    // one hundredth gives 1.
    f.delayCs = qMax(1, (delayMs + 5) / 10);
    f.indices.reserve(m_width * m_height);
    for (int y = 0; y < m_height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(qMin(y, image.height() - 1)));
        for (int x = 0; x < m_width; ++x)
            f.indices.append(char(paletteIndex(line[qMin(x, image.width() - 1)])));
    }
    m_frames.append(f);
}

QByteArray GifWriter::lzwData(const QByteArray &indices)
{
    BitPacker packer;
    packer.put(kClearCode);
    int sinceClear = 0;
    for (char index : indices) {
        if (sinceClear == kCodesBetweenClears) {
            packer.put(kClearCode);
            sinceClear = 0;
        }
        // Where char is signed, index 255 would otherwise reach the packer as -1 and set bits far
        // beyond the nine of its code.
        packer.put(static_cast<unsigned char>(index));
        ++sinceClear;
    }
    packer.put(kEndCode);
    return packer.finish();
}

bool GifWriter::save(const QString &path) const
{
    if (m_frames.isEmpty())
        return false;
    QByteArray out("GIF89a");
    putWord(out, m_width);
    putWord(out, m_height);
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(kTransparent));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        int r = 0, g = 0, b = 0;
        if (i < kReds * kGreens * kBlues) {
            r = (i / (kGreens * kBlues)) * 255 / (kReds - 1);
            g = ((i / kBlues) % kGreens) * 255 / (kGreens - 1);
            b = (i % kBlues) * 255 / (kBlues - 1);
        }
        out.append(char(r));
        out.append(char(g));
        out.append(char(b));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0B"
               "NETSCAPE2.0"
               "\x03\x01\x00\x00\x00",
               19);
    for (const Frame &f : m_frames) {
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09)); // restore to background, transparent index given
        putWord(out, f.delayCs);
        out.append(char(kTransparent));
        out.append(char(0));
        out.append(char(0x2C));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, m_width);
        putWord(out, m_height);
        out.append(char(0));
        out.append(char(8)); // minimum code size
        const QByteArray data = lzwData(f.indices);
        // Image data travels in blocks led by a length byte, hence at most 255 bytes each: 600
        // bytes become 255, 255 and 90. The zero length after the loop ends the data.
        for (int pos = 0; pos < data.size(); pos += 255) {
            const int n = qMin(255, int(data.size()) - pos);
            out.append(char(n));
            out.append(data.constData() + pos, n);
        }
        out.append(char(0));
    }
    out.append(char(0x3B));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}
