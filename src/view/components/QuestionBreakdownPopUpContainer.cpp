/*
 * Shows the subjects in a list that allows several choices and closes with the chosen ones.
 * Subjects and selection can both be set before the list exists: createChildren hands over the
 * stored subjects, and commitProperties turns the stored selection into row numbers. Accepting
 * goes the other way, from selected rows back to subjects.
 */
#include "view/components/QuestionBreakdownPopUpContainer.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"
#include "view/renderers/SubjectsListItemRenderer.h"

#include <QLayout>

namespace lumeth {

QuestionBreakdownPopUpContainer::QuestionBreakdownPopUpContainer(QWidget* parent)
    // What the rows do not cover shows the sheet's background.
    : DialogFrame(DensityBitmapSource(ImageAssets::ICON_SETTINGS_160, ImageAssets::ICON_SETTINGS_240,
                                      ImageAssets::ICON_SETTINGS_320, QString()),
                  QString(), parent) {
    setObjectName(QStringLiteral("questionBreakdown"));
    // Only the height is set here; the width stays as the base left it.
    resize(width(), INITIAL_HEIGHT);
}

QuestionBreakdownPopUpContainer::~QuestionBreakdownPopUpContainer() = default;

void QuestionBreakdownPopUpContainer::createChildren() {
    DialogFrame::createChildren();
    titleLabel()->setText(uiText("subjects.title"));
    // Three quarters of the padding, rounded down.
    headerGroup()->layout()->setSpacing(padding() * 3 / 4);

    m_subjectList = new ItemList(QString(), this);
    m_subjectList->setObjectName(QStringLiteral("subjectList"));
    m_subjectList->setAllowMultipleSelection(true);
    m_subjectList->setRowHeight(int(LayoutUtils::getSubjectListRendererHeight(120)));
    m_subjectList->setItemRendererFactory([] { return new SubjectsListItemRenderer(); });
    // The subjects may still be null at this point; setSubjects() passes them on when they come.
    m_subjectList->setDataProvider(m_subjects);
    setBody(m_subjectList, 1);

    m_cancelButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setLabel(uiText("subjects.cancel"));
    // Cancelling hands over no result, so choices made in the list are dropped.
    connect(m_cancelButton, &SkinnableButton::clicked, this, [this] { close(); });
    m_acceptButton = new SkinnableButton(QStringLiteral("actionEmphasizedBtn"), this);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptButton->setLabel(uiText("subjects.accept"));
    connect(m_acceptButton, &SkinnableButton::clicked, this, [this] { acceptHandler(); });
    actionBar()->setButtonGroupContent(QList<QWidget*>{m_cancelButton, m_acceptButton});
}

void QuestionBreakdownPopUpContainer::setSubjects(const SubjectListPtr& subjects) {
    // This compares pointers, not contents: the same list object with changed entries is no change
    // here.
    if (m_subjects == subjects)
        return;
    m_subjects = subjects;
    if (m_subjectList)
        m_subjectList->setDataProvider(m_subjects);
    emit subjectsChanged();
}

void QuestionBreakdownPopUpContainer::setSelectedSubjects(
    const std::optional<QList<SubjectPtr>>& selectedSubjects) {
    m_selectedSubjects = selectedSubjects;
    // Rows can be looked up only when the subjects are known and the list is made, so the work
    // waits for commitProperties. The selection may thus be set before the subjects, as long as
    // both are in place by then.
    selectedSubjectsChanged = true;
    invalidateProperties();
}

void QuestionBreakdownPopUpContainer::commitProperties() {
    DialogFrame::commitProperties();
    if (!selectedSubjectsChanged)
        return;
    // Clearing the flag keeps later commits from overwriting what the user has picked in the
    // meantime.
    selectedSubjectsChanged = false;
    QList<int> rows;
    if (m_selectedSubjects && m_subjects) {
        for (const SubjectPtr& subject : *m_selectedSubjects) {
            // A subject that is not in the list is skipped: with A, B and C listed, a selection of
            // B and X gives row 1 only.
            const qsizetype row = m_subjects->indexOf(subject);
            if (row >= 0)
                rows << int(row);
        }
    }
    // This also runs with no rows, so an absent or empty selection clears the list's choice.
    m_subjectList->setSelectedIndices(rows);
}

void QuestionBreakdownPopUpContainer::acceptHandler() {
    QList<SubjectPtr> chosen;
    if (m_subjects) {
        // The row numbers fit m_subjects because the list shows that same object.
        for (int row : m_subjectList->selectedIndices())
            chosen << m_subjects->at(row);
    }
    // With nothing selected the result is an empty list, still with commit true. The receiver has
    // to read the variant as a QList<SubjectPtr>.
    close(true, QVariant::fromValue(chosen));
}

} // namespace lumeth
