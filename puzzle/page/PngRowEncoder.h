#pragma once
// The image data of a PNG picture (one zlib stream, as the IDAT chunks carry it) from rows of
// 32-bit dots, compressed by zlib.
//
// A page is flat colour with lines and letters: most dots equal the dot above them. So every row
// is filtered against the row above (PNG's Up filter: each byte less the byte above) and deflated
// with run-length matches only (zlib's Z_RLE), which finds the long runs of zeros a page gives at a
// fraction of the time of a search for matches further back, and leaves noise near its raw size.
//
// The rows of each AddRows call are cut into pieces that are filtered and deflated on as many
// threads as the process may run on, each piece an independent run of deflate blocks ended on a
// byte (a sync flush), so that the pieces joined in order are one stream; their Adler-32 checksums
// are combined. Memory follows the rows of one call, never the whole picture.
//
// One encoder writes one stream; its rows may come in any number of calls, and it may be used
// from one thread at a time (any thread). A failure of zlib to start (no memory) throws
// std::bad_alloc.
#include <QByteArray>
#include <cstdint>
#include <vector>

class PngRowEncoder {
public:
    // width: dots per row (at least 1).
    explicit PngRowEncoder(int width);

    // Adds count rows of dots (QImage::Format_RGB32: 0xffRRGGBB), stride bytes apart, below the
    // rows added before. The rows are read during the call only.
    void AddRows(const uchar* first, qsizetype stride, int count);
    // Ends the stream; call once, after the last row.
    void Finish();
    // The bytes of the stream completed so far, removed from the encoder.
    QByteArray TakeBytes();

    // The fewest filtered bytes a piece is given to deflate on a thread of its own.
    static constexpr qsizetype kPieceBytes = 256 * 1024;
    // The most pieces deflated at once: each holds a deflate state of about half a megabyte.
    static constexpr int kMostThreads = 8;

private:
    // One piece: its deflate blocks, the Adler-32 checksum and the length of its filtered bytes.
    struct Piece {
        QByteArray blocks;
        uint32_t adler = 1;
        qsizetype length = 0;
    };
    static Piece Deflate(const uchar* first, qsizetype stride, int count, const uint32_t* above, int width);

    int width_;
    std::vector<uint32_t> above_; // the last row added, zeros before the first
    uint32_t adler_ = 1;          // the Adler-32 checksum of the filtered rows so far
    QByteArray bytes_;            // the stream's bytes not yet taken
};
