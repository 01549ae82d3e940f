#include "page/PngRowEncoder.h"

#include <algorithm>
#include <cstring>
#include <queue>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr uint32_t kAdlerBase = 65521;
constexpr int kEndOfBlock = 256;
constexpr int kMaxCopy = 258;     // the longest copy deflate has
constexpr uint8_t kUpFilter = 2;  // PNG's filter type of a row less the row above
constexpr int kMaxCodeBits = 15;  // deflate's longest literal, length and distance code
constexpr int kMaxLengthBits = 7; // and longest code of the code lengths

// The length symbols of deflate: the first length of each and its extra bits.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The order in which a dynamic block gives the lengths of the code length code.
constexpr std::array<int, 19> kLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct LengthSymbols {
    std::array<uint8_t, kMaxCopy + 1> symbol{}; // 0-28 for symbols 257-285
    LengthSymbols() {
        for (int length = 3; length <= kMaxCopy; ++length) {
            int s = int(kLengthBase.size()) - 1;
            while (kLengthBase[size_t(s)] > length)
                --s;
            symbol[size_t(length)] = uint8_t(s);
        }
    }
};
const LengthSymbols kLengths;

// Huffman code lengths of at most maxBits for the symbols' frequencies (0: unused). At least two
// symbols get a code, so that the code is complete even when one symbol or none is used.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> frequencies, int maxBits) {
    const size_t n = frequencies.size();
    std::vector<uint8_t> lengths(n, 0);
    size_t used = size_t(std::count_if(frequencies.begin(), frequencies.end(), [](uint32_t f) { return f; }));
    for (size_t s = 0; used < 2 && s < n; ++s)
        if (frequencies[s] == 0) {
            frequencies[s] = 1;
            ++used;
        }
    for (;;) {
        // Leaves are 0..n-1, inner nodes follow; each node's parent, to count the depth of leaves.
        std::vector<int> parent(2 * n, -1);
        using Node = std::pair<uint64_t, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
        for (size_t s = 0; s < n; ++s)
            if (frequencies[s])
                queue.push({frequencies[s], int(s)});
        int next = int(n);
        while (queue.size() > 1) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[size_t(a.second)] = next;
            parent[size_t(b.second)] = next;
            queue.push({a.first + b.first, next++});
        }
        int longest = 0;
        for (size_t s = 0; s < n; ++s) {
            int depth = 0;
            for (int p = frequencies[s] ? parent[s] : -1; p >= 0; p = parent[size_t(p)])
                ++depth;
            lengths[s] = uint8_t(depth);
            longest = std::max(longest, depth);
        }
        if (longest <= maxBits)
            return lengths;
        // Too deep: flatten the frequencies (each used symbol keeps at least 1) and build again.
        for (uint32_t& f : frequencies)
            if (f)
                f = (f >> 1) | 1;
    }
}

// The canonical codes of the lengths, bit-reversed as deflate sends them (first bit lowest).
std::vector<uint32_t> CanonicalCodes(const std::vector<uint8_t>& lengths) {
    std::array<uint32_t, kMaxCodeBits + 2> count{};
    for (uint8_t l : lengths)
        ++count[l];
    count[0] = 0;
    std::array<uint32_t, kMaxCodeBits + 2> next{};
    uint32_t code = 0;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
        code = (code + count[size_t(bits - 1)]) << 1;
        next[size_t(bits)] = code;
    }
    std::vector<uint32_t> codes(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s) {
        const int l = lengths[s];
        if (l == 0)
            continue;
        uint32_t c = next[size_t(l)]++;
        uint32_t reversed = 0;
        for (int i = 0; i < l; ++i) {
            reversed = (reversed << 1) | (c & 1);
            c >>= 1;
        }
        codes[s] = reversed;
    }
    return codes;
}

// a - b in each byte, without borrows between them.
inline uint32_t ByteDifferences(uint32_t a, uint32_t b) {
    constexpr uint32_t high = 0x80808080u;
    return ((a | high) - (b & ~high)) ^ ((a ^ ~b) & high);
}

// The filtered bytes of a dot (0xffRRGGBB) under the dot above: red in the lowest byte, then green
// and blue, as they follow each other in the file.
inline uint32_t UpDifference(uint32_t dot, uint32_t above) {
    const uint32_t d = ByteDifferences(dot, above);
    return ((d >> 16) & 0xFF) | (d & 0xFF00) | ((d & 0xFF) << 16);
}

// The first x from x on where the dot differs from the dot above (alpha aside), or width. The
// common case, so the dots are compared several at a time.
inline int SameRunEnd(const uint32_t* row, const uint32_t* above, int x, int width) {
#ifdef __SSE2__
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    while (x + 8 <= width) {
        const __m128i a = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x)));
        const __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4)),
                                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x + 4)));
        const __m128i differ = _mm_and_si128(_mm_or_si128(a, b), colour);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(differ, _mm_setzero_si128())) != 0xFFFF)
            break;
        x += 8;
    }
#endif
    while (x < width && ((row[x] ^ above[x]) & 0xFFFFFF) == 0)
        ++x;
    return x;
}

// Adds count bits of value above the bitCount bits held in bits; each whole 32-bit word goes to
// at, lowest byte first, and at moves past it.
inline void PutBits(uint64_t& bits, int& bitCount, uchar*& at, uint32_t value, int count) {
    bits |= uint64_t(value) << bitCount;
    bitCount += count;
    if (bitCount >= 32) {
        const auto word = uint32_t(bits);
        at[0] = uchar(word);
        at[1] = uchar(word >> 8);
        at[2] = uchar(word >> 16);
        at[3] = uchar(word >> 24);
        at += 4;
        bits >>= 32;
        bitCount -= 32;
    }
}

} // namespace

PngRowEncoder::PngRowEncoder(int width) : width_(std::max(1, width)), above_(size_t(width_), 0) {
    // A block is closed at the end of the row that reaches kBlockTokens, and a row gives at most
    // three literals a dot and its filter byte, so the tokens never outgrow this.
    tokens_.resize(kBlockTokens + 3 * size_t(width_) + 1);
    // The zlib header: deflate with a 32 KiB window, the fastest kind, no dictionary.
    Reserve(2);
    bytes_[used_++] = char(0x78);
    bytes_[used_++] = char(0x01);
}

void PngRowEncoder::Literal(uint32_t byte) {
    tokens_[tokenCount_++] = uint16_t(byte);
    ++frequencies_[byte];
    sum1_ += byte;
    if (sum1_ >= kAdlerBase)
        sum1_ -= kAdlerBase;
    sum2_ += sum1_;
    if (sum2_ >= kAdlerBase)
        sum2_ -= kAdlerBase;
}

inline void PngRowEncoder::LiteralDot(uint32_t difference) {
    const uint32_t b0 = difference & 0xFF;
    const uint32_t b1 = (difference >> 8) & 0xFF;
    const uint32_t b2 = difference >> 16;
    uint16_t* to = tokens_.data() + tokenCount_;
    to[0] = uint16_t(b0);
    to[1] = uint16_t(b1);
    to[2] = uint16_t(b2);
    tokenCount_ += 3;
    ++frequencies_[b0];
    ++frequencies_[b1];
    ++frequencies_[b2];
    // Three bytes keep both sums far below 2^32, so one reduction serves them.
    uint32_t s1 = sum1_;
    uint32_t s2 = sum2_;
    s1 += b0;
    s2 += s1;
    s1 += b1;
    s2 += s1;
    s1 += b2;
    s2 += s1;
    sum1_ = s1 % kAdlerBase;
    sum2_ = s2 % kAdlerBase;
}

void PngRowEncoder::Copies(uint32_t difference, int count) {
    // The checksum over count repeats of the bytes d0 d1 d2: each repeat adds S = d0 + d1 + d2 to
    // the first sum and 3 * sum1 + 3 d0 + 2 d1 + d2 to the second, sum1 growing by S each time.
    const uint64_t d0 = difference & 0xFF;
    const uint64_t d1 = (difference >> 8) & 0xFF;
    const uint64_t d2 = (difference >> 16) & 0xFF;
    const uint64_t s = d0 + d1 + d2;
    const uint64_t k = uint64_t(count);
    const uint64_t first = (3 * uint64_t(sum1_) + 3 * d0 + 2 * d1 + d2) % kAdlerBase;
    const uint64_t pairs = (k * (k - 1) / 2) % kAdlerBase;
    sum2_ = uint32_t((sum2_ + k % kAdlerBase * first + 3 * s % kAdlerBase * pairs) % kAdlerBase);
    sum1_ = uint32_t((sum1_ + k % kAdlerBase * s) % kAdlerBase);
    // Three bytes a dot and 258 (86 dots) a copy, so every piece is a whole number of dots.
    for (int64_t bytes = 3 * int64_t(count); bytes > 0; bytes -= kMaxCopy) {
        const int length = int(std::min<int64_t>(bytes, kMaxCopy));
        tokens_[tokenCount_++] = uint16_t(256 + length - 3);
        ++frequencies_[size_t(257 + kLengths.symbol[size_t(length)])];
    }
}

void PngRowEncoder::AddRow(const uint32_t* row, const uint32_t* above) {
    Literal(kUpFilter);
    uint32_t previous = UpDifference(row[0], above[0]);
    LiteralDot(previous);
    const int width = width_;
    int x = 1;
    while (x < width) {
        const uint32_t d = UpDifference(row[x], above[x]);
        if (d != previous) {
            LiteralDot(d);
            previous = d;
            ++x;
            continue;
        }
        int end = x + 1;
        if (d == 0) {
            end = SameRunEnd(row, above, end, width);
        } else {
            while (end < width && UpDifference(row[end], above[end]) == d)
                ++end;
        }
        Copies(d, end - x);
        x = end;
    }
}

void PngRowEncoder::AddRows(const uchar* first, qsizetype stride, int count) {
    if (count <= 0)
        return;
    const uint32_t* above = above_.data();
    const uint32_t* row = nullptr;
    for (int y = 0; y < count; ++y) {
        row = reinterpret_cast<const uint32_t*>(first + y * stride);
        AddRow(row, above);
        above = row;
        if (tokenCount_ >= kBlockTokens)
            EndBlock();
    }
    std::memcpy(above_.data(), row, size_t(width_) * sizeof(uint32_t));
}

void PngRowEncoder::Put(uint32_t bits, int count) {
    // Room was made before the block began (Reserve).
    uchar* at = reinterpret_cast<uchar*>(bytes_.data()) + used_;
    PutBits(bits_, bitCount_, at, bits, count);
    used_ = at - reinterpret_cast<uchar*>(bytes_.data());
}

void PngRowEncoder::Reserve(qsizetype bytes) {
    if (bytes_.size() < used_ + bytes)
        bytes_.resize(std::max(used_ + bytes, 2 * bytes_.size()));
}

void PngRowEncoder::AlignToByte() {
    Reserve(8);
    while (bitCount_ > 0) {
        bytes_[used_++] = char(bits_);
        bits_ >>= 8;
        bitCount_ -= 8;
    }
    bits_ = 0;
    bitCount_ = 0;
}

void PngRowEncoder::EndBlock() {
    if (tokenCount_ == 0)
        return;
    frequencies_[kEndOfBlock] = 1;
    std::vector<uint8_t> literalLengths =
        CodeLengths(std::vector<uint32_t>(frequencies_.begin(), frequencies_.end()), kMaxCodeBits);
    const std::vector<uint32_t> literalCodes = CanonicalCodes(literalLengths);
    // Every copy is three bytes back (distance code 2); distance code 0 makes the code complete.
    const std::vector<uint8_t> distanceLengths{1, 0, 1};
    constexpr uint32_t kDistanceThree = 1;

    size_t literalCount = literalLengths.size();
    while (literalCount > 257 && literalLengths[literalCount - 1] == 0)
        --literalCount;
    // The code lengths of both codes as one sequence, with runs in deflate's repeat symbols:
    // 16 repeats the previous length 3-6 times, 17 gives 3-10 zeros and 18 gives 11-138.
    std::vector<uint8_t> all(literalLengths.begin(), literalLengths.begin() + qsizetype(literalCount));
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.end());
    struct LengthSymbol {
        uint8_t symbol;
        uint8_t extra;
    };
    std::vector<LengthSymbol> sequence;
    std::vector<uint32_t> lengthFrequencies(19, 0);
    auto addLength = [&](int symbol, int extra) {
        sequence.push_back(LengthSymbol{uint8_t(symbol), uint8_t(extra)});
        ++lengthFrequencies[size_t(symbol)];
    };
    for (size_t i = 0; i < all.size();) {
        const uint8_t l = all[i];
        size_t run = 1;
        while (i + run < all.size() && all[i + run] == l)
            ++run;
        i += run;
        if (l == 0) {
            while (run >= 11) {
                const size_t n = std::min<size_t>(run, 138);
                addLength(18, int(n - 11));
                run -= n;
            }
            if (run >= 3) {
                addLength(17, int(run - 3));
                run = 0;
            }
        } else {
            addLength(l, 0);
            --run;
            while (run >= 3) {
                const size_t n = std::min<size_t>(run, 6);
                addLength(16, int(n - 3));
                run -= n;
            }
        }
        for (; run > 0; --run)
            addLength(l, 0);
    }
    const std::vector<uint8_t> lengthLengths = CodeLengths(lengthFrequencies, kMaxLengthBits);
    const std::vector<uint32_t> lengthCodes = CanonicalCodes(lengthLengths);
    int orderCount = 19;
    while (orderCount > 4 && lengthLengths[size_t(kLengthOrder[size_t(orderCount - 1)])] == 0)
        --orderCount;

    // The header takes at most 3 + 14 + 19 * 3 + 316 * 14 bits, and a token at most 15 + 5 + 1.
    Reserve(qsizetype(sequence.size() + 20) * 2 + qsizetype(tokenCount_) * 3 + 16);
    Put(0, 1); // not the last block
    Put(2, 2); // dynamic Huffman codes
    Put(uint32_t(literalCount - 257), 5);
    Put(uint32_t(distanceLengths.size() - 1), 5);
    Put(uint32_t(orderCount - 4), 4);
    for (int i = 0; i < orderCount; ++i)
        Put(lengthLengths[size_t(kLengthOrder[size_t(i)])], 3);
    for (const LengthSymbol& s : sequence) {
        Put(lengthCodes[s.symbol], lengthLengths[s.symbol]);
        if (s.symbol == 16)
            Put(s.extra, 2);
        else if (s.symbol == 17)
            Put(s.extra, 3);
        else if (s.symbol == 18)
            Put(s.extra, 7);
    }

    // Every token's bits as one group: a literal's code, or a copy's length code, extra bits and
    // distance code.
    std::array<uint32_t, 256 + kMaxCopy - 2> tokenBits{};
    std::array<uint8_t, 256 + kMaxCopy - 2> tokenLength{};
    for (int t = 0; t < 256; ++t) {
        tokenBits[size_t(t)] = literalCodes[size_t(t)];
        tokenLength[size_t(t)] = literalLengths[size_t(t)];
    }
    for (int length = 3; length <= kMaxCopy; ++length) {
        const int s = kLengths.symbol[size_t(length)];
        const int symbol = 257 + s;
        if (literalLengths[size_t(symbol)] == 0)
            continue;
        const int codeBits = literalLengths[size_t(symbol)];
        const int extraBits = kLengthExtra[size_t(s)];
        const size_t t = size_t(256 + length - 3);
        tokenBits[t] = literalCodes[size_t(symbol)] | uint32_t(length - kLengthBase[size_t(s)]) << codeBits |
                       kDistanceThree << (codeBits + extraBits);
        tokenLength[t] = uint8_t(codeBits + extraBits + 1);
    }
    // The bits are gathered in locals rather than through Put: this loop is most of the block's time.
    uint64_t bits = bits_;
    int bitCount = bitCount_;
    uchar* at = reinterpret_cast<uchar*>(bytes_.data()) + used_;
    for (size_t i = 0; i < tokenCount_; ++i) {
        const uint16_t t = tokens_[i];
        PutBits(bits, bitCount, at, tokenBits[t], tokenLength[t]);
    }
    used_ = at - reinterpret_cast<uchar*>(bytes_.data());
    bits_ = bits;
    bitCount_ = bitCount;
    Put(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
    tokenCount_ = 0;
    frequencies_.fill(0);
}

void PngRowEncoder::Finish() {
    EndBlock();
    Reserve(16);
    // An empty last block with the fixed codes: its header and the end-of-block code (seven zeros).
    Put(1, 1);
    Put(1, 2);
    Put(0, 7);
    AlignToByte();
    const uint32_t adler = (sum2_ << 16) | sum1_;
    Reserve(4);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_[used_++] = char(adler >> shift);
}

QByteArray PngRowEncoder::TakeBytes() {
    QByteArray out(bytes_.constData(), used_);
    used_ = 0;
    return out;
}
