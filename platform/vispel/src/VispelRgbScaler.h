#pragma once
// Scales and converts a decoded picture (or a window of it) to a BGRA picture of the cell's size.
// 4:2:0 pictures take the cheapest method that bench_scaler measured at a GPU's quality for the
// scale factor (its own bilinear rows, libyuv or libswscale); every other pixel format goes through
// libswscale, bilinear.
// One scaler per port: its intermediate buffers and swscale context are reused picture after
// picture (the column tables are made again only when the sizes change), so a running port
// allocates nothing here.

#include <cstddef>
#include <cstdint>
#include <vector>

struct SwsContext;

class VispelRgbScaler
{
public:
    enum class Method {
        ScaleThenConvert,    // libyuv scales the three planes (bilinear) to the cell's size, then
                             // I444ToARGB: the chroma interpolated for every pixel
        ScaleBoxThenConvert, // the same with libyuv's box (area) filter
        ConvertThenScale,    // libyuv I420ToARGB at the picture's size (chroma interpolated), then
                             // ARGBScale (bilinear)
        HalveThenScale,      // libyuv halves each plane's height (two rows to one) while the cell is
                             // less than half as tall, then ScaleThenConvert
        Bilinear,            // each plane's height halved as in HalveThenScale (a halved row
                             // sampled at its centre), or, far taller than the cell, each cell
                             // row the average of source rows spread over the rows it covers;
                             // its width halved (pairs averaged) while the cell is less than half
                             // as wide, then sampled bilinear at each pixel's centre as a GPU
                             // samples (the scaler's own vector rows), and converted 4:4:4 a cell
                             // row at a time
        Swscale,             // libswscale, bilinear
        SwscaleArea,         // libswscale, area
    };

    struct Source
    {
        const uint8_t *const *data; // planes
        const int *linesize;
        int width;
        int height;
        int format; // AVPixelFormat
    };

    VispelRgbScaler() = default;
    ~VispelRgbScaler();
    VispelRgbScaler(const VispelRgbScaler &) = delete;
    VispelRgbScaler &operator=(const VispelRgbScaler &) = delete;

    // The method for a picture of this format and size shown at this size.
    static Method choose(int format, int sourceWidth, int sourceHeight, int width, int height);

    // Writes the BGRA picture (alpha 255) to dst; false when the sizes or the format cannot be done.
    bool scale(const Source &source, uint8_t *dst, int dstStride, int width, int height);
    bool scale(Method method, const Source &source, uint8_t *dst, int dstStride, int width, int height);

    // Gives back the buffers and the swscale context.
    void release();

    // Whether the bilinear rows may take the CPU's vector instructions where it has them (on by
    // default); off, every CPU runs the plain rows, so a test can check them on any machine.
    static void setVectorRows(bool allowed);

private:
    static size_t planeBytes(int width, int height);
    // How often a plane's height halves until it is less than twice the cell's.
    static int halvings(int height, int cellHeight);
    // The plane with its height halved `times` times (bilinear): the plane itself for none, else
    // the halved one in scratch.
    static const uint8_t *halved(const uint8_t *plane, int stride, int width, int *height, int *halvedStride, int times,
                                 uint8_t *scratch);
    bool scaleThenConvert(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight, uint8_t *dst,
                          int dstStride, int width, int height, int filter, bool halve);
    // Where each output column of a plane takes its two source pixels and their weights (of 128),
    // for a source row of `from` pixels (after its halvings) and a cell row of `to`.
    struct Columns
    {
        int from = 0, to = 0;
        bool grouped = false;           // every 8 columns lie within 16 source bytes
        std::vector<int32_t> first;     // per column: its left source pixel
        std::vector<uint8_t> weight;    // per column: the right pixel's weight
        std::vector<int32_t> groupBase; // per 8 columns: the first source pixel loaded
        std::vector<uint8_t> shuffle;   // per 8 columns: 16 byte offsets from it (left, right)
        std::vector<uint8_t> weights;   // per 8 columns: 16 weights (left, right)
        void prepare(int sourceWidth, int width);
    };
    // Where each row of a plane `to` rows tall takes its two rows of one `from` rows tall, and the
    // lower one's weight (of 128), kept from frame to frame as the columns are.
    struct Rows
    {
        int from = 0, to = 0;
        std::vector<int32_t> first;
        std::vector<uint8_t> weight;
        void prepare(int sourceHeight, int height);
    };
    // One plane on its way to the cell: its height halved `halvings` times (each row of the halved
    // plane sampled bilinear at its centre) or, with `taps`, each cell row the average of that many
    // source rows spread over the rows it covers (the one nearest its centre for one tap); its
    // rows' pixels averaged in pairs `times` times (the reduced plane, made a row at a time as the
    // cell's rows need it), then sampled bilinear at each cell pixel's centre.
    struct Plane
    {
        const uint8_t *src = nullptr;
        int stride = 0, width = 0, height = 0;
        int halvings = 0, times = 0;
        int taps = 0; // source rows averaged into each cell row, spread over the rows it covers
        int reducedHeight = 0;
        Columns *columns = nullptr;
        const Rows *reducedRows = nullptr; // the halved plane's rows in the source's
        const Rows *cellRows = nullptr;    // the cell's rows in the reduced plane's
        bool vector = false;
        uint8_t *slot[2] = {}; // the last two reduced rows made
        int slotRow[2] = {-1, -1};
        uint8_t *mixed = nullptr; // two reduced rows mixed, or the taps averaged
        uint8_t *out = nullptr;   // the cell's row
    };
    // Reduced row r, made unless it is one of the last two; the slot of row `keep` is kept.
    static const uint8_t *reducedRow(Plane *plane, int r, int keep);
    // The source row of tap j of cell row y, for a plane `height` rows tall.
    static int tapRow(int y, int j, int taps, int height, int cellHeight);
    // A row of the cell's width from a row of the source's (or the reduced plane's) width.
    static const uint8_t *filteredRow(Plane *plane, const uint8_t *line);
    // cellRow for a plane with taps.
    static const uint8_t *tappedRow(Plane *plane, int y, int height);
    // The plane's row of the cell at cell row y.
    static const uint8_t *cellRow(Plane *plane, int y, int height);
    bool bilinear(const uint8_t *const *s, const int *ls, int sourceWidth, int sourceHeight, uint8_t *dst,
                  int dstStride, int width, int height);
    uint8_t *buffer(size_t bytes);

    SwsContext *m_sws = nullptr;
    uint8_t *m_buffer = nullptr; // scaled planes or the full-size BGRA picture
    size_t m_bufferBytes = 0;
    Columns m_columns[2];  // luma, chroma
    Rows m_reducedRows[2]; // luma, chroma
    Rows m_cellRows[2];    // luma, chroma
};
