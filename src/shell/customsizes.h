#pragma once

#include <QList>
#include <QString>

// A user's own sheet size. Every field is text, kept exactly as given.
struct CustomSheetSize {
    QString name;
    QString widthMm;
    QString heightMm;
    QString widthIn;
    QString heightIn;

    bool operator==(const CustomSheetSize&) const = default;
};

// The custom sheet sizes of the application, in the order they were added
// (series 9: a size's index is its position here).
class CustomSizeStore {
public:
    const QList<CustomSheetSize>& rows() const { return m_rows; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    void clear() { m_rows.clear(); }
    void add(const CustomSheetSize& size) { m_rows.append(size); }

private:
    QList<CustomSheetSize> m_rows;
};

namespace customsizes {

// The sizes as one text: records in order joined by "§", each record the
// fields width mm, height mm, name, width in, height in joined by "&".
// Nothing is escaped. An empty list gives the empty text.
QString toText(const QList<CustomSheetSize>& sizes);

// The sizes held by one line of the preference file whose key is "omatmitat"
// (the text before the first TAB); the value is the text after the first TAB
// up to a second one. A record of three fields gets its inch sizes computed
// from the millimetres, written as geometry::plainText writes lengths
// ("19.68503937" for 500 mm); filled fields are kept as they stand. Any
// other key gives no size.
QList<CustomSheetSize> fromPreferenceLine(const QString& line);

} // namespace customsizes
