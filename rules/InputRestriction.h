#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>

// What a one-line input accepts: the characters of a class such as
// "a-zA-ZÆæØøÅå" and at most a number of them. The rule holds however the text
// arrives (typed, pasted, committed whole by an on-screen keyboard): characters
// outside the class are dropped, and characters that would make the text too
// long are dropped where they went in, so what was there before stays.
class InputRestriction
{
public:
    InputRestriction(const QString &characterClass, int maximumLength);

    struct Edit
    {
        QString text;
        int cursor = 0;
    };
    // The text as the input keeps it, with the cursor where it belongs afterwards.
    Edit applied(const QString &text, int cursor) const;
    // The same for text that arrives whole, as if typed at its end.
    QString applied(const QString &text) const;

    int maximumLength() const { return m_maximumLength; }

private:
    QString kept(const QString &text) const;

    QRegularExpression m_outside;
    int m_maximumLength;
};

// The restriction as a text input's validator: it never refuses an edit, it trims it.
class InputRestrictionValidator : public QValidator
{
    Q_OBJECT
public:
    explicit InputRestrictionValidator(InputRestriction restriction, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    InputRestriction m_restriction;
};
