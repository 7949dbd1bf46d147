/*
 * Keeps the counts, the current value and the row limit as members and passes them on to the list
 * once there is one. Before the first opening the setters may run in any order, since createList
 * applies whatever has been kept by then. Later changes to the counts or the row limit size the
 * list again through fitList.
 */
#include "view/components/NumQuestionsPopOver.h"

#include "platform/ui/lists/ItemList.h"
#include "utils/LayoutUtils.h"
#include "view/renderers/SimpleListItemRenderer.h"

#include <QtNumeric>

#include <algorithm>

namespace lumeth {

NumQuestionsPopOver::NumQuestionsPopOver(QWidget* parent)
    : PopOver(parent)
    , _value(qQNaN()) {
    setObjectName(QStringLiteral("numQuestionsCallout"));
}

NumQuestionsPopOver::~NumQuestionsPopOver() = default;

void NumQuestionsPopOver::setNumQuestions(std::shared_ptr<ObservableList<double>> numQuestions) {
    if (m_numQuestions == numQuestions)
        return;
    m_numQuestions = std::move(numQuestions);
    if (ItemList* counts = list()) {
        counts->setDataProvider(m_numQuestions);
        // The same value may stand at another row of the new counts, or at none, so it is selected
        // again.
        counts->setSelectedItem(_value);
        fitList();
    }
    emit numQuestionsChanged();
}

void NumQuestionsPopOver::setValue(double value) {
    // NaN is never equal to itself, so it always counts as a change.
    const bool same = value == _value;
    _value = value;
    // The list gets the value even when it is unchanged, because a tap may have moved the
    // selection since.
    if (ItemList* counts = list())
        counts->setSelectedItem(_value);
    if (!same)
        emit valueChanged();
}

void NumQuestionsPopOver::setVisibleRows(int rows) {
    if (m_visibleRows == rows)
        return;
    m_visibleRows = rows;
    if (list())
        fitList();
}

void NumQuestionsPopOver::opened() {
    ItemList* counts = list();
    const int selected = counts->selectedIndex();
    const int rowHeight = counts->rowHeight();
    if (selected < 0 || !counts->isScrollingEnabled() || rowHeight <= 0)
        return;
    // The selected row in the middle of the rows in view, as far as the list goes.
    const int inView = counts->height() / rowHeight;
    // With rows 60 high in a list 300 high, 5 are in view: selected row 6 scrolls to (6 - 2) * 60
    // = 240, while row 1 gives -60 and is clamped to 0.
    counts->setScrollPosition(std::clamp((selected - inView / 2) * rowHeight, 0, counts->maxScrollPosition()));
}

void NumQuestionsPopOver::createList() {
    auto* counts = new ItemList(QString(), this);
    counts->setObjectName(QStringLiteral("numQuestionsList"));
    counts->setItemRendererFactory([] { return new SimpleListItemRenderer(); });
    counts->setRowHeight(int(LayoutUtils::getCalloutListItemHeight()));
    counts->setDataProvider(m_numQuestions);
    counts->setSelectedItem(_value);
    setList(counts);
    fitList();
}

// As wide as the widest row asks, as high as all of its rows.
void NumQuestionsPopOver::fitList() {
    ItemList* counts = list();
    const int rows = m_numQuestions ? int(m_numQuestions->size()) : 0;
    int width = 0;
    // This renderer is only a measure: it takes each count in turn and is asked for its width.
    SimpleListItemRenderer probe;
    for (int row = 0; row < rows; ++row) {
        probe.setData(m_numQuestions->at(row));
        width = std::max(width, probe.sizeHint().width());
    }
    // With 12 counts and a limit of 5, five rows show and the list scrolls; with a limit of 20,
    // all 12 show and it does not.
    const int shown = m_visibleRows > 0 ? std::min(rows, m_visibleRows) : rows;
    counts->setScrollingEnabled(shown < rows);
    counts->setFixedSize(width, int(LayoutUtils::getCalloutListHeight(unsigned(shown))));
}

} // namespace lumeth
