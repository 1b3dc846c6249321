#pragma once

#include "framework/Screen.h"
#include "rules/InputRestriction.h"
#include "store/PropertyStore.h"
#include "views/shared/InputScale.h"

#include <QRectF>

class ScreenMetrics;

// Where an input screen's controls go, in pixels: one row of the input and the
// save picture beside it, the word limit under it where words are typed, and the
// notice line. The content keeps to the upper half of the screen, which an
// on-screen keyboard leaves free, at the scale all input screens share (InputScale).
struct InputLayout
{
    Q_GADGET
    QML_VALUE_TYPE(inputLayout)
    Q_PROPERTY(QRectF input MEMBER input CONSTANT)
    Q_PROPERTY(QRectF saveButton MEMBER saveButton CONSTANT)
    Q_PROPERTY(QRectF limit MEMBER limit CONSTANT)
    Q_PROPERTY(QRectF notice MEMBER notice CONSTANT)
    Q_PROPERTY(qreal inputFont MEMBER inputFont CONSTANT)
    Q_PROPERTY(qreal noteFont MEMBER noteFont CONSTANT)
    Q_PROPERTY(qreal noticeFont MEMBER noticeFont CONSTANT)
public:
    // The design: a column 800 units wide and 600 high, below the action bar and
    // centred across. The input is 350 units of the width / 800 wide; everything else
    // is in units of the scale all input screens share.
    static constexpr qreal designWidth = InputScale::designWidth;
    static constexpr qreal designHeight = InputScale::designHeight;
    static constexpr qreal inputWidth = 350;

    // Laid out for these metrics; withLimit makes room for the word limit line.
    static InputLayout forScreen(const ScreenMetrics &metrics, bool withLimit);

    // The width / 800, and the shared scale (InputScale::forScreen).
    qreal scaleFaktor = 1;
    qreal scale = 1;
    QRectF input, saveButton, limit, notice;
    qreal inputFont = 0, noteFont = 0, noticeFont = 0;

    friend bool operator==(const InputLayout &, const InputLayout &) = default;
};

// The input's validator: typing follows the restriction, but a text the input was
// filled with stays as it is until it is edited.
class FilledInputValidator : public InputRestrictionValidator
{
    Q_OBJECT
public:
    explicit FilledInputValidator(InputRestriction restriction, QObject *parent = nullptr);

    void setFilledIn(const QString &text) { m_filledIn = text; }
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    QString m_filledIn;
};

// What the editor's three input screens share: the title and back button, one
// input kept to a restriction, the save picture and one notice line. Back and a
// save lead to the same screen: back replaces this screen, a save goes on top.
class InputScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Input screens are built by the navigator")
    // What the input asks for: its accessible name and the text it shows while empty.
    Q_PROPERTY(QString inputName READ inputName CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QValidator *validator READ validator CONSTANT)
    // A word is typed, not a name: the limit line is shown.
    Q_PROPERTY(bool wordInput READ wordInput CONSTANT)
    Q_PROPERTY(QString limitText READ limitText CONSTANT)
    // "3 / 10": how long the word is; and as a screen reader says it, "3 av 10 tegn".
    Q_PROPERTY(QString fillText READ fillText NOTIFY textChanged)
    Q_PROPERTY(QString fillSpoken READ fillSpoken NOTIFY textChanged)
    Q_PROPERTY(bool overLimit READ overLimit NOTIFY textChanged)
    // The notice `vorhanden`: the typed text is already there.
    Q_PROPERTY(bool vorhanden READ vorhanden NOTIFY noticeChanged)
    // What the notice line says; empty while there is nothing to say.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    // What a screen reader is told wherever the focus is: a notice as it comes, and before
    // one, a filled-in input with the screen's title as the screen comes ("Redigere ord.
    // Ord: Ugle"). Filling the input moves its caret, which a screen reader takes for the
    // focus coming to it, and then says nothing when the focus does come.
    Q_PROPERTY(QString announcement READ announcement NOTIFY noticeChanged)
    Q_PROPERTY(InputLayout layout READ layout NOTIFY layoutChanged)
public:
    // The most characters an input takes: enough for a name and to see an over-long
    // word whole, so that it is mended rather than cut.
    static constexpr int capacity = 30;

    enum class Notice { None, Vorhanden, ReservedName, TooLong, NoWordList, MarkerWord, StoreFull };

    // The input's text changed; it is kept only as far as the restriction allows.
    Q_INVOKABLE void input_changeHandler(const QString &text);
    // The save picture, or the keyboard's enter key.
    Q_INVOKABLE void saveButton_clickHandler();
    QString backTarget() const override { return returnScreen(); }
    bool backKeyFollowsBackButton() const override { return true; }
    virtual QString inputName() const = 0;
    virtual bool wordInput() const { return false; }
    QString text() const { return m_text; }
    QValidator *validator() { return &m_validator; }
    QString limitText() const;
    QString fillText() const;
    QString fillSpoken() const;
    bool overLimit() const;
    bool vorhanden() const { return m_notice == Notice::Vorhanden; }
    Notice notice() const { return m_notice; }
    QString noticeText() const;
    QString announcement() const;
    InputLayout layout() const { return m_layout; }

    // Whether a text is in a list without regard to case: its index in a lower-cased
    // copy of the list, or -1.
    static int _isInArray(const QString &text, const QStringList &list);

    // Why a change was not saved when the store has no room left for it.
    static QString storeFullNotice();

signals:
    void textChanged();
    void noticeChanged();

protected:
    InputScreen(Services &services, const QVariant &dataValue, const QString &allowedCharacters);

    void layOut() override;

    // The screen this one goes back to, and shows again after a save.
    virtual QString returnScreen() const = 0;
    // The save action, run for a tap when the screen still takes input.
    virtual void save() = 0;
    // The screen's own wording of `vorhanden` and of its other notices.
    virtual QString vorhandenText() const = 0;
    virtual QString noticeTextFor(Notice notice) const;

    // Fills the input with a text that the restriction does not alter.
    void fillIn(const QString &text);
    void showNotice(Notice notice);
    // Asks for the way back to the list after a save; true when this screen leaves.
    bool leaveAfterSave();
    // Whether the store has room for what the save would write (as its model says); where
    // it has not, the notice says so and the screen stays, so nothing is written.
    bool noticeUnlessRoom(bool room);

private:
    InputRestriction m_restriction;
    FilledInputValidator m_validator;
    QString m_text;
    QString m_filledIn;
    Notice m_notice = Notice::None;
    InputLayout m_layout;
};
