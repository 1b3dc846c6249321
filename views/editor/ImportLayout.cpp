#include "views/editor/ImportLayout.h"

#include "framework/ScreenMetrics.h"

#include <algorithm>

ImportLayout ImportLayout::forScreen(const ScreenMetrics &metrics)
{
    ImportLayout box;
    // The dialogs' unit: their text is never below the lists' body text.
    const qreal unit = metrics.dialogUnit();
    const qreal width = metrics.width();
    const qreal height = std::max(0.0, metrics.height() - metrics.actionBarHeight());
    const qreal margin = 16 * unit;
    const qreal gap = 12 * unit;
    box.textFont = ScreenMetrics::dialogTextUnits * unit;
    box.summaryFont = box.textFont * 1.3;
    box.buttonFont = box.textFont * 1.1;
    const qreal line = box.textFont * 1.35;
    const qreal inputHeight = std::max(ScreenMetrics::fingertip, box.textFont * 2.4);
    const qreal buttonHeight = std::max(ScreenMetrics::fingertip, box.textFont * 2.6);

    const qreal available = std::max(0.0, width - 2 * margin);
    // Wider than tall with little height: the list of words left out goes beside the rest.
    box.twoColumns = metrics.landscape() && height < 560 * unit;
    const qreal column = box.twoColumns ? std::min((available - gap) / 2, widestColumn * unit)
                                        : std::min(available, widestColumn * unit);
    const qreal left = box.twoColumns ? (width - 2 * column - gap) / 2 : (width - column) / 2;

    // The upper column, from the top: a line each for the file and the name's target (two
    // for a target that says more), the input between them, the summary in two lines.
    qreal y = margin;
    box.fileLine = QRectF(left, y, column, line);
    y += line + gap / 2;
    box.input = QRectF(left, y, column, inputHeight);
    y += inputHeight + gap / 2;
    box.target = QRectF(left, y, column, 2 * line);
    y += 2 * line + gap;
    box.summary = QRectF(left, y, column, 2 * box.summaryFont * 1.3);
    y += box.summary.height() + gap / 2;

    // The words left out get up to a dozen lines before the buttons, which on a tall screen
    // then stand under them rather than far below at the window's edge.
    const qreal longest = y + 12 * line + gap + 2 * line + gap / 2 + buttonHeight;
    const qreal bottom = std::max(y, std::min(height - margin, box.twoColumns ? height - margin : longest));
    const qreal buttonsTop = std::max(y, bottom - buttonHeight);
    // The two buttons share the column, the main one at the end, where the thumb is.
    const qreal buttonWidth = (column - gap) / 2;
    box.cancelButton = QRectF(left, buttonsTop, buttonWidth, buttonHeight);
    box.mainButton = QRectF(left + buttonWidth + gap, buttonsTop, buttonWidth, buttonHeight);
    box.notice = QRectF(left, std::max(y, buttonsTop - gap / 2 - 2 * line), column, 2 * line);

    if (box.twoColumns) {
        const qreal right = left + column + gap;
        box.details = QRectF(right, margin, column, std::max(line, bottom - margin));
    } else {
        box.details = QRectF(left, y, column, std::max(line, box.notice.top() - gap / 2 - y));
    }
    return box;
}
