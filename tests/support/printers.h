#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Lets GoogleTest show Qt's texts as texts.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << testing::PrintToString(text.toStdString());
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
