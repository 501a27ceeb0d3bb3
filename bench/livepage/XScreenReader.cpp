/*
 * Polls the root window over a private xcb connection until the time is up, one image request per
 * pass. Each pass hashes every rectangle out of that one image and compares it with the hash kept
 * from the pass before. The counts become rates only after the loop, so a refused read still
 * yields the rates gathered until then, along with the error.
 */
#include "XScreenReader.h"

#include <QByteArray>
#include <QHashFunctions>

#include <chrono>
#include <cstdlib>
#include <xcb/xcb.h>

XScreenReader::Result XScreenReader::read(const std::vector<QRect> &rects, int ms)
{
    Result out;
    // Sized before any return, so a caller can index the rates by rectangle even after an error.
    out.rates.assign(rects.size(), 0);
    if (rects.empty())
        return out;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        out.error = QStringLiteral("no X connection");
        // xcb hands back a connection object even when connecting failed, and it must still be
        // released.
        if (c)
            xcb_disconnect(c);
        return out;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;
    // The bounding box of all rectangles, so that one reply shows them all at the same moment.
    QRect area;
    for (const QRect &r : rects)
        area |= r;

    std::vector<size_t> last(rects.size(), 0);
    std::vector<int> changes(rects.size(), 0);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(ms);
    int reads = 0;
    while (std::chrono::steady_clock::now() < end) {
        xcb_get_image_cookie_t cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()),
                                                      int16_t(area.y()), uint16_t(area.width()),
                                                      uint16_t(area.height()), ~0u);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(c, cookie, nullptr);
        if (!reply) {
            out.error = QStringLiteral("the X server refused to read the screen");
            break;
        }
        const uint8_t *pixels = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        // Taken from the reply, so row padding is included: 8294400 bytes for 1920x1080 give a
        // stride of 7680 and 4 bytes a pixel.
        const int stride = area.height() > 0 ? length / area.height() : 0;
        const int bytesPerPixel = area.width() > 0 ? stride / area.width() : 0;
        for (size_t i = 0; i < rects.size(); ++i) {
            const QRect r = rects[i].translated(-area.topLeft());
            size_t h = 0;
            // Row by row, the previous hash as seed, to leave out pixels beside the rectangle.
            for (int y = r.top(); y <= r.bottom(); ++y)
                h = qHashBits(pixels + size_t(y) * size_t(stride) + size_t(r.left()) * size_t(bytesPerPixel),
                              size_t(r.width()) * size_t(bytesPerPixel), h);
            // The first read has nothing to compare with.
            if (reads > 0 && h != last[i])
                ++changes[i];
            last[i] = h;
        }
        std::free(reply);
        ++reads;
    }
    // The time really spent, since the last read may end after the deadline.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    xcb_disconnect(c);
    out.readsPerSecond = seconds > 0 ? reads / seconds : 0;
    for (size_t i = 0; i < rects.size(); ++i)
        out.rates[i] = seconds > 0 ? changes[i] / seconds : 0;
    return out;
}
