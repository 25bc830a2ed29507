#pragma once
// A list of names for printing one sheet each: a CSV file as a shop's
// customer list comes out of a spreadsheet or an address book. UTF-8 (with
// or without its byte-order mark) or Shift-JIS, told apart by the bytes;
// commas or tabs, told apart by the header; fields in double quotes may
// hold separators, line breaks and doubled quotes. The header row names the
// sheet's fields; a column the program does not know is kept for the caller
// to map by hand.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yk::sheet {

// The fields of the sheet a column can fill.
enum class BatchField {
    Name1,
    Name2,
    Name3,
    Name4,
    Name5,
    Name6,
    Furigana1,
    Furigana2,
    Furigana3,
    Furigana4,
    Furigana5,
    Furigana6,
    Company,
    Title,
    Address,
    Omote,
    Soe,
    Free1,
    Free2,
    Copies,
};
constexpr int kBatchFieldCount = int(BatchField::Copies) + 1;

// The field's name as the header row writes it ("名前1", "会社名", "枚数").
QString batchFieldName(BatchField field);

// The field a header names: the field's own name, and the spellings a
// spreadsheet is likely to have (full-width digits, 氏名1, 名前 for 名前1,
// フリガナ, 部数 ...). Spaces around the name are ignored.
std::optional<BatchField> batchFieldForHeader(const QString &header);

enum class BatchEncoding { Utf8, Utf8Bom, ShiftJis };

struct BatchList {
    BatchEncoding encoding = BatchEncoding::Utf8;
    QChar separator = QLatin1Char(',');
    QStringList header;
    // Which field each column fills; nullopt for a column nobody mapped.
    std::vector<std::optional<BatchField>> columns;
    QList<QStringList> rows; // every row without the header, blank lines left out

    // The header names of the columns no field is mapped to.
    QStringList unmappedColumns() const;
    // Maps a column by hand (nullopt: the column is left out).
    void mapColumn(int column, std::optional<BatchField> field);
    // The row's cell of the field (the last column mapped to it); nullopt
    // when no column is mapped to it.
    std::optional<QString> cell(int row, BatchField field) const;
};

struct BatchListRead {
    std::optional<BatchList> list;
    QString error; // in the program's words, when there is no list
};

// The list from the bytes of a file.
BatchListRead parseBatchList(const QByteArray &bytes);
// The list from a file.
BatchListRead readBatchList(const QString &path);

} // namespace yk::sheet
