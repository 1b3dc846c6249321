#pragma once

#include "rules/RandomSource.h"

#include <QTest>

#include <deque>
#include <optional>

// Draws the numbers a test lines up, in order. A draw beyond them is a fault of the test's
// plan unless the test set a fallback, and so is a lined-up draw still left when the
// scripted source goes (the test ends with its fixture): either fails the running test,
// naming the draw. Outside any test function (a tool, a benchmark, a fixture that outlives
// its tests) either ends the program.
class ScriptedRandom final : public RandomSource
{
public:
    std::deque<double> upcoming;
    // What every draw beyond the lined-up ones returns; unset, such a draw is a fault.
    std::optional<double> fallback;

    ScriptedRandom() = default;
    ScriptedRandom(const ScriptedRandom &) = delete;
    ScriptedRandom &operator=(const ScriptedRandom &) = delete;
    ~ScriptedRandom() override
    {
        // After a test's own failure its plan was cut short: the draws left say nothing more.
        if (!upcoming.empty() && !(QTest::currentTestFunction() && QTest::currentTestFailed()))
            fault(QStringLiteral("%1 lined-up draw(s) never drawn (after %2 draw(s)), the next %3")
                      .arg(upcoming.size())
                      .arg(m_drawn)
                      .arg(upcoming.front()));
    }

    double next() override
    {
        ++m_drawn;
        if (!upcoming.empty()) {
            const double r = upcoming.front();
            upcoming.pop_front();
            return r;
        }
        if (fallback)
            return *fallback;
        fault(QStringLiteral("draw %1 was not lined up").arg(m_drawn));
        return 0.0;
    }
    int drawn() const { return m_drawn; }

private:
    static void fault(const QString &what)
    {
        const QByteArray message = QByteArrayLiteral("ScriptedRandom: ") + what.toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        else
            qFatal("%s", message.constData());
    }

    int m_drawn = 0;
};
