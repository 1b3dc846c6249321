#include "InputRestriction.h"

#include <algorithm>

InputRestriction::InputRestriction(const QString &characterClass, int maximumLength)
    : m_outside(QStringLiteral("[^%1]").arg(characterClass)), m_maximumLength(std::max(0, maximumLength))
{
}

QString InputRestriction::kept(const QString &text) const
{
    // Composed first, so that an "å" sent as "a" and a combining ring stays one "å",
    // and an "é" sent that way goes as a whole instead of leaving its "e".
    return text.normalized(QString::NormalizationForm_C).remove(m_outside);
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
