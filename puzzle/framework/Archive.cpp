/*
 * Turns numbers and counted strings into little-endian bytes and back. Wider numbers are built
 * from narrower ones, so byte order is settled in the 16-bit methods. Every read passes through
 * Need before it takes bytes, and the position moves only forward, except where ReadString steps
 * back to reread a prefix.
 */
#include "framework/Archive.h"

void ArchiveWriter::WriteByte(uint8_t v) { data_.append(char(v)); }

void ArchiveWriter::WriteUInt16(uint16_t v) {
    WriteByte(uint8_t(v & 0xFF));
    WriteByte(uint8_t(v >> 8));
}

void ArchiveWriter::WriteUInt32(uint32_t v) {
    WriteUInt16(uint16_t(v & 0xFFFF));
    WriteUInt16(uint16_t(v >> 16));
}

void ArchiveWriter::WriteInt32(int32_t v) { WriteUInt32(uint32_t(v)); }

void ArchiveWriter::WriteBytes(const char* data, qsizetype size) { data_.append(data, size); }

void ArchiveWriter::WriteString(const QByteArray& s) {
    const auto len = uint64_t(s.size());
    // Length 254 takes one byte, 255 takes FF FF 00. Length 0xFFFE already uses the longest form,
    // because FF FE FF is the mark for 16-bit characters.
    if (len < 255) {
        WriteByte(uint8_t(len));
    } else if (len < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(uint16_t(len));
    } else {
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(uint32_t(len));
    }
    WriteBytes(s.constData(), s.size());
}

ArchiveReader::ArchiveReader(QByteArray data) : data_(std::move(data)) {}

void ArchiveReader::Need(uint64_t size) const {
    if (size > uint64_t(Remaining()))
        throw ArchiveEndOfData();
}

uint8_t ArchiveReader::ReadByte() {
    Need(1);
    return uint8_t(data_[pos_++]);
}

uint16_t ArchiveReader::ReadUInt16() {
    const uint16_t lo = ReadByte();
    const uint16_t hi = ReadByte();
    return uint16_t(lo | (hi << 8));
}

uint32_t ArchiveReader::ReadUInt32() {
    const uint32_t lo = ReadUInt16();
    const uint32_t hi = ReadUInt16();
    return lo | (hi << 16);
}

int32_t ArchiveReader::ReadInt32() { return int32_t(ReadUInt32()); }

QByteArray ArchiveReader::ReadBytes(qsizetype size) {
    if (size < 0)
        throw ArchiveEndOfData();
    Need(uint64_t(size));
    QByteArray out = data_.mid(pos_, size);
    pos_ += size;
    return out;
}

// The length prefix after a possible 16-bit character marker has been dealt with.
uint64_t ArchiveReader::ReadCount() {
    const uint8_t b = ReadByte();
    if (b < 0xFF)
        return b;
    const uint16_t w = ReadUInt16();
    if (w == 0xFFFF)
        return ReadUInt32();
    return w;
}

QByteArray ArchiveReader::ReadString() {
    const qsizetype start = pos_;
    const uint8_t b = ReadByte();
    if (b == 0xFF && ReadUInt16() == 0xFFFE) {
        // 16-bit characters: a full length prefix follows, then two bytes a character.
        const uint64_t len = ReadCount();
        // Checked before reserving, so a false length cannot ask for a huge buffer. The count has
        // at most 32 bits, so doubling it cannot overflow.
        Need(len * 2);
        QByteArray out;
        out.reserve(qsizetype(len));
        for (uint64_t i = 0; i < len; ++i) {
            const uint16_t ch = ReadUInt16();
            out.append(ch < 0x100 ? char(ch) : '?');
        }
        return out;
    }
    // Not the 16-bit form: go back and read the prefix again as a plain count.
    pos_ = start;
    const uint64_t len = ReadCount();
    Need(len);
    return ReadBytes(qsizetype(len));
}
