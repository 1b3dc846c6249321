/*
 * Builds a list screen's rows as it is set up, then finds the row of a title handed over by a
 * save, for the focus and the spoken notice.
 */
#include "views/editor/ListScreen.h"

#include "framework/ScreenNavigator.h"

ListScreen::ListScreen(Services &services, const QVariant &dataValue, QString backTo, qreal rowHeight)
    : Screen(services, dataValue), m_backTo(std::move(backTo)), m_rowHeight(rowHeight)
{
}

void ListScreen::setUp()
{
    // The rows come first, because rowOfSaved searches them.
    controllHomeButton_creationCompleteHandler();
    m_saved = services().navigator.takeHandOver();
    m_savedRow = m_saved.isEmpty() ? -1 : rowOfSaved(m_saved);
}

QString ListScreen::savedNotice() const
{
    return m_savedRow < 0 ? QString() : QStringLiteral("Lagret: %1").arg(m_saved);
}

void ListScreen::layOut()
{
    setLayout(m_layout, ListScreenLayout::forScreen(*metrics(), m_rowHeight));
}
