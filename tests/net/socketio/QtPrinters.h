/*
 * Overloads gtest's PrintTo for Qt strings, string lists and JSON arrays, quoting strings so that
 * empty ones and stray spaces show. They stand in the global namespace beside the Qt types, where
 * argument-dependent lookup finds them.
 */
#pragma once

// Readable gtest failure messages for the Qt types these tests compare.

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    *os << '}';
}

inline void PrintTo(const QJsonArray& a, std::ostream* os) {
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}
