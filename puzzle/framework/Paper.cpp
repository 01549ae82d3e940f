/*
 * Turns a paper name, or the system locale, into a portrait page layout with equal margins
 * measured in points.
 */
#include "framework/Paper.h"

#include <QLocale>
#include <QPageSize>

std::optional<QPageLayout> Paper::Named(const QString& name) {
    const QString n = name.trimmed().toLower();
    QPageSize::PageSizeId id;
    if (n == QLatin1String("a4"))
        id = QPageSize::A4;
    else if (n == QLatin1String("letter"))
        id = QPageSize::Letter;
    else
        return std::nullopt;
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

QPageLayout Paper::OfLocale() {
    // Only US imperial gives Letter; a UK imperial locale gets A4. Named knows both names, so its
    // result can be dereferenced.
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return *Named(inches ? QStringLiteral("letter") : QStringLiteral("a4"));
}
