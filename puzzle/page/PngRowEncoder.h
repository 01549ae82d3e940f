#pragma once
// The image data of a PNG picture (one zlib stream, as the IDAT chunks carry it) from rows of
// 32-bit dots, compressed by an encoder made for pages rather than by a general one.
//
// A page is flat colour with lines and letters: most dots equal the dot above them, and most of
// the others differ from the dot above as their left neighbour does (a horizontal line across a
// fill, the inside of a wide letter). So every row is filtered against the row above (PNG's Up
// filter: each byte less the byte above), and a dot whose difference is the same as its left
// neighbour's is a copy from three bytes back (a flat area is a run of zeros, copied in 258-byte
// pieces). Only the remaining dots become literals. The literals and copies are Huffman coded
// with codes made for each block of rows (as deflate's dynamic blocks are), and the checksum of a
// copied run is worked out from its length instead of byte by byte. That takes a fraction of the
// time of zlib's fastest level over the same bytes and gives smaller files for pages; a picture
// of noise comes out somewhat larger than the raw bytes.
//
// One encoder writes one stream; its rows may come in any number of calls, and it may be used
// from one thread at a time (any thread).
#include <QByteArray>
#include <array>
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

    // The most a block holds before it is closed at the end of a row.
    static constexpr size_t kBlockTokens = 1 << 15;

private:
    void AddRow(const uint32_t* row, const uint32_t* above);
    void Literal(uint32_t byte);
    // The three bytes of a dot's difference (red first in the low byte) as literals.
    void LiteralDot(uint32_t difference);
    // count dots, each with the same difference (three bytes, red first in the low byte) as the
    // dot before them.
    void Copies(uint32_t difference, int count);
    void EndBlock();
    // Room for bytes more in bytes_ beyond used_.
    void Reserve(qsizetype bytes);
    void Put(uint32_t bits, int count);
    void AlignToByte();

    int width_;
    std::vector<uint32_t> above_; // the last row added, zeros before the first
    // Literal bytes (0-255) and copies (256 + length - 3) of the block being gathered: the first
    // tokenCount_ of tokens_.
    std::vector<uint16_t> tokens_;
    size_t tokenCount_ = 0;
    std::array<uint32_t, 286> frequencies_{};
    uint32_t sum1_ = 1; // the Adler-32 checksum of the filtered rows so far
    uint32_t sum2_ = 0;
    QByteArray bytes_; // the first used_ bytes are the stream's
    qsizetype used_ = 0;
    uint64_t bits_ = 0; // bits not yet in bytes_, the first in the lowest place
    int bitCount_ = 0;
};
