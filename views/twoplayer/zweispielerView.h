#pragma once

#include "framework/Screen.h"
#include "framework/ScreenMetrics.h"
#include "rules/InputRestriction.h"
#include "rules/WordRules.h"

#include <QRectF>

// Where the word entry's controls go, in pixels, at the scale all input screens share
// (InputScale). The field and the play button keep to the upper half of the screen,
// which an on-screen keyboard leaves free: upright in one column, turned with the
// button beside the field.
struct ZweispielerLayout
{
    Q_GADGET
    QML_VALUE_TYPE(zweispielerLayout)
    Q_PROPERTY(qreal barHeight MEMBER barHeight CONSTANT)
    Q_PROPERTY(QRectF lbl1 MEMBER lbl1 CONSTANT)
    Q_PROPERTY(QRectF lbl2 MEMBER lbl2 CONSTANT)
    Q_PROPERTY(QRectF txti1 MEMBER txti1 CONSTANT)
    Q_PROPERTY(QRectF lbl3 MEMBER lbl3 CONSTANT)
    Q_PROPERTY(QRectF playButton MEMBER playButton CONSTANT)
    Q_PROPERTY(qreal playerFont MEMBER playerFont CONSTANT)
    Q_PROPERTY(qreal instructionFont MEMBER instructionFont CONSTANT)
    Q_PROPERTY(qreal inputFont MEMBER inputFont CONSTANT)
    Q_PROPERTY(qreal noteFont MEMBER noteFont CONSTANT)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT)
    Q_PROPERTY(qreal pictureSize MEMBER pictureSize CONSTANT)
public:
    // Laid out for a screen of this size: below the action bar, centred across.
    static ZweispielerLayout forScreen(qreal width, qreal height);

    qreal scaleFaktor = 1;
    qreal barHeight = ScreenMetrics::fingertip;
    QRectF lbl1, lbl2, txti1, lbl3, playButton;
    qreal playerFont = 0, instructionFont = 0, inputFont = 0, noteFont = 0, buttonFont = 0, pictureSize = 0;

    friend bool operator==(const ZweispielerLayout &, const ZweispielerLayout &) = default;
};

// The two-player word entry: the player whose turn it is types a secret word for
// the other one, and the round screen gets it as typed.
class zweispielerView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ZweispielerView)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Ordet skrive")
    Q_PROPERTY(QString lbl1Text READ lbl1Text NOTIFY lbl1TextChanged)
    Q_PROPERTY(QString lbl2Text READ lbl2Text CONSTANT)
    Q_PROPERTY(QString lbl3Text READ lbl3Text CONSTANT)
    Q_PROPERTY(QString word READ word NOTIFY wordChanged)
    // "3 / 10": how full the input is.
    Q_PROPERTY(QString fillText READ fillText NOTIFY wordChanged)
    // The same as a screen reader says it: "3 av 10 tegn".
    Q_PROPERTY(QString fillSpoken READ fillSpoken NOTIFY wordChanged)
    // What a screen reader says beside the input's name, and on request: whose turn it is
    // and how full the input is, "Spiller 1. 3 av 10 tegn".
    Q_PROPERTY(QString wordDescription READ wordDescription NOTIFY wordChanged)
    // The page as a screen reader names it as the screen comes: with whose turn it is.
    Q_PROPERTY(QString pageName READ pageName NOTIFY lbl1TextChanged)
    // Why the play button did not take the word, for a screen reader to say each time.
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    Q_PROPERTY(bool full READ full NOTIFY wordChanged)
    // Long enough to be played.
    Q_PROPERTY(bool playable READ playable NOTIFY wordChanged)
    // The word is hidden while it is typed unless the typist asks to see it.
    Q_PROPERTY(bool wordShown READ wordShown NOTIFY wordShownChanged)
    Q_PROPERTY(QValidator *wordValidator READ wordValidator CONSTANT)
    Q_PROPERTY(ZweispielerLayout layout READ layout NOTIFY layoutChanged)
public:
    static constexpr int maximumLength = int(WordRules::maxLetters);
    static constexpr int minimumLength = int(WordRules::minLetters);
    // Exactly the letters of the round screen's keyboard.
    static inline const QString &allowedCharacters = WordRules::letterClass;

    zweispielerView(Services &services, const QVariant &dataValue);

    void setUp() override;

    // The input's text changed; it is kept only as far as the restriction allows.
    Q_INVOKABLE void txti1_changeHandler(const QString &text);
    // The play button: hands a word of 2 to 10 letters to the round screen.
    Q_INVOKABLE void button1_clickHandler();
    // The eye beside the input: shows or hides the typed word.
    Q_INVOKABLE void showButton_clickHandler();

    QString lbl1Text() const { return m_lbl1Text; }
    QString lbl2Text() const;
    QString lbl3Text() const;
    QString backTarget() const override;
    QString word() const { return m_word; }
    QString fillText() const;
    QString fillSpoken() const;
    QString wordDescription() const;
    QString pageName() const;
    QString refusal() const { return m_refusal; }
    bool full() const { return m_word.size() >= maximumLength; }
    bool playable() const { return m_word.size() >= minimumLength; }
    bool wordShown() const { return m_wordShown; }
    QValidator *wordValidator() { return &m_validator; }
    ZweispielerLayout layout() const { return m_layout; }
    // The turn value written when the word was accepted; 0 before that.
    int reiheSpieler() const { return m_reiheSpieler; }

signals:
    void lbl1TextChanged();
    void wordChanged();
    void wordShownChanged();
    void refusalChanged();
    // The play button refused a word for the same reason as the time before.
    void refusedAgain();

protected:
    void layOut() override;

private:
    InputRestriction m_restriction;
    InputRestrictionValidator m_validator;
    // The player asked to type: the one the stored turn value does not name.
    int m_typist = 1;
    int m_reiheSpieler = 0;
    QString m_lbl1Text;
    QString m_word;
    QString m_refusal;
    bool m_wordShown = false;
    ZweispielerLayout m_layout;
};
