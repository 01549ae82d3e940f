#pragma once
// The document archive: little-endian numbers and counted 8-bit strings, as both editor file
// formats store them. Reading past the end raises ArchiveEndOfData; a reader that finds a value
// it must refuse shows its own message and raises ArchiveFormatError. The framework's open turns
// either into "Unexpected file format." and no document is opened.
#include <QByteArray>
#include <cstdint>
#include <exception>

class ArchiveEndOfData : public std::exception {
public:
    const char* what() const noexcept override { return "archive ended early"; }
};

class ArchiveFormatError : public std::exception {
public:
    const char* what() const noexcept override { return "archive format error"; }
};

class ArchiveWriter {
public:
    void WriteByte(uint8_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteBytes(const char* data, qsizetype size);
    // Length prefix (1, 3 or 7 bytes) then the bytes, no terminator.
    void WriteString(const QByteArray& s);

    const QByteArray& Data() const { return data_; }

private:
    QByteArray data_;
};

class ArchiveReader {
public:
    explicit ArchiveReader(QByteArray data);

    uint8_t ReadByte();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    // Exactly size bytes, or ArchiveEndOfData.
    QByteArray ReadBytes(qsizetype size);
    // A counted string; the 16-bit character form is read and narrowed to 8-bit characters.
    QByteArray ReadString();

    bool AtEnd() const { return pos_ >= data_.size(); }
    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return data_.size() - pos_; }

private:
    uint64_t ReadCount();
    void Need(uint64_t size) const;

    QByteArray data_;
    qsizetype pos_ = 0;
};
