#include "rules/InputRestriction.h"

#include <algorithm>

InputRestriction::InputRestriction(const QString &characterClass, int maximumLength)
    : m_outside(QStringLiteral("[^%1]").arg(characterClass)), m_maximumLength(std::max(0, maximumLength))
{
}

namespace {
// A lone half of a surrogate pair is no character; worse, the pattern matcher finds no
// match at all in a text that holds one, so such halves go before it looks.
QString withoutLoneSurrogates(const QString &text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            whole.append(c);
            whole.append(text.at(++i));
        } else if (!c.isSurrogate()) {
            whole.append(c);
        }
    }
    return whole;
}
} // namespace

QString InputRestriction::kept(const QString &text) const
{
    // Composed first, so that an "å" sent as "a" and a combining ring stays one "å",
    // and an "é" sent that way goes as a whole instead of leaving its "e".
    return withoutLoneSurrogates(text).normalized(QString::NormalizationForm_C).remove(m_outside);
}

InputRestriction::Edit InputRestriction::applied(const QString &text, int cursor) const
{
    cursor = std::clamp(cursor, 0, int(text.size()));
    QString before = kept(text.left(cursor));
    QString after = kept(text.mid(cursor));
    // New text goes in just before the cursor: an overflow is cut there first.
    qsizetype excess = before.size() + after.size() - m_maximumLength;
    if (excess > 0) {
        const qsizetype cut = std::min(excess, before.size());
        before.chop(cut);
        excess -= cut;
        after.chop(excess);
    }
    return {before + after, int(before.size())};
}

QString InputRestriction::applied(const QString &text) const
{
    return applied(text, int(text.size())).text;
}

InputRestrictionValidator::InputRestrictionValidator(InputRestriction restriction, QObject *parent)
    : QValidator(parent), m_restriction(std::move(restriction))
{
}

QValidator::State InputRestrictionValidator::validate(QString &input, int &pos) const
{
    const InputRestriction::Edit edit = m_restriction.applied(input, pos);
    input = edit.text;
    pos = edit.cursor;
    return Acceptable;
}

void InputRestrictionValidator::fixup(QString &input) const
{
    input = m_restriction.applied(input);
}
