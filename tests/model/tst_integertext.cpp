/*
 * Checks row by row which texts parseInteger accepts as a signed 64-bit integer and which it
 * refuses. Each row pairs a text with an optional: a number where parsing must succeed, an empty
 * optional where it must fail, so a refusal cannot be mistaken for a parsed 0. QtTest calls the
 * data function first, then the test once per row.
 */
#include "model/IntegerText.h"

#include <QtTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;

class TestIntegerText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseInteger_data();
    void parseInteger();
};

void TestIntegerText::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("expected");
    // The stream operator takes the column type from its argument, so a bare qint64 would not
    // match the optional column.
    const auto number = [](qint64 value) { return std::optional<qint64>(value); };
    const std::optional<qint64> none;

    QTest::newRow("digits") << u"22"_s << number(22);
    QTest::newRow("zero") << u"0"_s << number(0);
    QTest::newRow("plus") << u"+7"_s << number(7);
    QTest::newRow("minus") << u"-7"_s << number(-7);
    QTest::newRow("minus zero") << u"-0"_s << number(0);
    // Leading zeros are no octal prefix.
    QTest::newRow("leading zeros") << u"0010"_s << number(10);
    QTest::newRow("largest") << u"9223372036854775807"_s << number(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest") << u"-9223372036854775808"_s << number(std::numeric_limits<qint64>::min());
    QTest::newRow("leading zeros before the largest")
        << u"+009223372036854775807"_s << number(std::numeric_limits<qint64>::max());

    QTest::newRow("empty") << QString() << none;
    QTest::newRow("plus alone") << u"+"_s << none;
    QTest::newRow("minus alone") << u"-"_s << none;
    QTest::newRow("two signs") << u"+-1"_s << none;
    QTest::newRow("sign after digits") << u"1-"_s << none;
    QTest::newRow("space before") << u" 1"_s << none;
    QTest::newRow("space after") << u"1 "_s << none;
    QTest::newRow("line break after") << u"1\n"_s << none;
    QTest::newRow("space after the sign") << u"- 1"_s << none;
    QTest::newRow("grouping") << u"1,000"_s << none;
    QTest::newRow("decimal point") << u"22.0"_s << none;
    QTest::newRow("exponent") << u"1e3"_s << none;
    QTest::newRow("hexadecimal") << u"0x10"_s << none;
    // Digits of other scripts are digits to QChar, not to the rule.
    QTest::newRow("Arabic-Indic digits") << u"٢٢"_s << none;
    QTest::newRow("fullwidth digits") << u"２２"_s << none;
    // 9223372036854775808 is 2^63: one too many without a sign, yet accepted with a minus in the
    // row "smallest".
    QTest::newRow("one past the largest") << u"9223372036854775808"_s << none;
    QTest::newRow("one past the smallest") << u"-9223372036854775809"_s << none;
    // Forty nines overflow by many digits, not just by one in the last step.
    QTest::newRow("far too long") << QString(40, u'9') << none;
}

void TestIntegerText::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, expected);
    // The leading :: reaches the free function; the plain name would find this slot, which takes
    // no arguments.
    QCOMPARE(::parseInteger(text), expected);
}

QTEST_GUILESS_MAIN(TestIntegerText)
#include "tst_integertext.moc"
