#pragma once

#include "framework/Screen.h"
#include "views/shared/ResultLayout.h"

// The two-player result screen: the match's score and rounds so far, then on to
// the next turn or home. It reads the store and writes nothing.
class ErgebnisMultiplayerView : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ErgebnisMultiplayerView)
    QML_UNCREATABLE("Built by the navigator")
    Q_CLASSINFO("title", "Resultat")
    Q_PROPERTY(QString lbl2Text READ lbl2Text NOTIFY textsChanged)
    Q_PROPERTY(QString lbl3Text READ lbl3Text NOTIFY textsChanged)
    Q_PROPERTY(QString lbl4Text READ lbl4Text NOTIFY textsChanged)
    // The score as a screen reader says it when the screen comes, after the round's outcome
    // when the round screen told it.
    Q_PROPERTY(QString spokenSummary READ spokenSummary NOTIFY textsChanged)
    Q_PROPERTY(ResultLayout layout READ layout NOTIFY layoutChanged)
public:
    ErgebnisMultiplayerView(Services &services, const QVariant &dataValue);

    void setUp() override;

    // The new-round button: the next turn's word entry.
    Q_INVOKABLE void checkCorrect2();
    // The menu button: home.
    Q_INVOKABLE void checkCorrect3();

    QString lbl2Text() const { return m_lbl2Text; }
    QString lbl3Text() const { return m_lbl3Text; }
    QString lbl4Text() const { return m_lbl4Text; }
    QString spokenSummary() const;
    // Laid out as the lost screen is (ResultLayout::forScreen).
    ResultLayout layout() const { return m_layout; }

signals:
    void textsChanged();

protected:
    void layOut() override;

private:
    void view1_initializeHandler();
    void leaveFor(const QString &screen);

    QString m_lbl2Text, m_lbl3Text, m_lbl4Text;
    QString m_outcome;
    ResultLayout m_layout;
};
