#pragma once

#include "framework/Screen.h"
#include "views/shared/ResultLayout.h"

// The lost screen: the time spent, the words solved and the category's record,
// with a new round (back to the chooser) and the menu (home) as the ways on.
class VerlorenView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(VerlorenView)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Ergebnis")
    Q_PROPERTY(QString lbl2 READ lbl2 CONSTANT)
    Q_PROPERTY(QString lbl3 READ lbl3 CONSTANT)
    Q_PROPERTY(QString lbl4 READ lbl4 CONSTANT)
    // The three texts as a screen reader says them when the screen comes.
    Q_PROPERTY(QString spokenSummary READ spokenSummary CONSTANT)
    Q_PROPERTY(ResultLayout layout READ layout NOTIFY layoutChanged)
public:
    // The record shown when the store holds no positive one.
    static constexpr qint64 rekord = 0;

    VerlorenView(Services &services, const QVariant &dataValue);

    void setUp() override;

    // "Ny runde": the chooser, for another category.
    Q_INVOKABLE void checkCorrect2();
    // The menu button: home.
    Q_INVOKABLE void checkCorrect3();

    QString lbl2() const { return m_lbl2; }
    QString lbl3() const { return m_lbl3; }
    QString lbl4() const { return m_lbl4; }
    QString spokenSummary() const { return spokenTogether({m_lbl2, m_lbl3, m_lbl4}); }

    // Laid out as the two-player result is (ResultLayout::forScreen).
    ResultLayout layout() const { return m_layout; }

protected:
    void layOut() override;

private:
    void setTexts();

    QString m_lbl2, m_lbl3, m_lbl4;
    ResultLayout m_layout;
};
