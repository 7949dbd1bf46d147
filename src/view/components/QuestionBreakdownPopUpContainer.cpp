#include "view/components/QuestionBreakdownPopUpContainer.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/style/StyleClient.h"
#include "platform/ui/BitmapImage.h"
#include "platform/ui/CalloutCanvas.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/SkinnableButton.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/FixDeviceStyles.h"
#include "utils/LayoutUtils.h"
#include "view/components/ActionBar.h"
#include "view/renderers/SubjectsListItemRenderer.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace lumeth {

namespace {

int headerPadding() {
    return LayoutUtils::ofDensityClass(FixDeviceStyles::isOldSmartphone() ? 10 : 16, 16, 24, 32);
}

// The settings icon is drawn at 160, 240 and 320; 480 shows the 320 one, larger.
int iconSide() {
    return LayoutUtils::ofDensityClass(24, 36, 48, 72);
}

} // namespace

QuestionBreakdownPopUpContainer::QuestionBreakdownPopUpContainer(QWidget* parent)
    : PopUpContainer(parent) {
    setObjectName(QStringLiteral("questionBreakdown"));
    resize(width(), INITIAL_HEIGHT);
}

QuestionBreakdownPopUpContainer::~QuestionBreakdownPopUpContainer() = default;

void QuestionBreakdownPopUpContainer::createChildren() {
    PopUpContainer::createChildren();
    // What the rows do not cover shows the sheet's background.
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_headerGroup = new CalloutCanvas(this);
    m_headerGroup->setObjectName(QStringLiteral("headerGroup"));
    m_headerGroup->setFixedHeight(int(LayoutUtils::getAlertHeaderHeight()));
    auto* band = new QHBoxLayout(m_headerGroup);
    band->setContentsMargins(headerPadding(), 0, headerPadding(), 0);
    band->setSpacing(headerPadding() * 3 / 4);
    m_icon = new BitmapImage(m_headerGroup);
    m_icon->setSource(DensityBitmapSource(ImageAssets::ICON_SETTINGS_160, ImageAssets::ICON_SETTINGS_240,
                                          ImageAssets::ICON_SETTINGS_320, QString()));
    m_icon->setFixedSize(iconSide(), iconSide());
    band->addWidget(m_icon, 0, Qt::AlignVCenter);
    m_titleLabel = new StyledLabel(QStringLiteral("vmodalTitleTxt"), m_headerGroup, ResourceBundle::text("pravik", "subjects.title"));
    band->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    column->addWidget(m_headerGroup);

    m_subjectList = new ItemList(QString(), this);
    m_subjectList->setObjectName(QStringLiteral("subjectList"));
    m_subjectList->setAllowMultipleSelection(true);
    m_subjectList->setRowHeight(int(LayoutUtils::getSubjectListRendererHeight(120)));
    m_subjectList->setItemRendererFactory([] { return new SubjectsListItemRenderer(); });
    m_subjectList->setDataProvider(m_subjects);
    column->addWidget(m_subjectList, 1);

    m_cancelButton = new SkinnableButton(QStringLiteral("actionBtn"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setLabel(ResourceBundle::text("pravik", "subjects.cancel"));
    connect(m_cancelButton, &SkinnableButton::clicked, this, [this] { close(); });
    m_acceptButton = new SkinnableButton(QStringLiteral("actionEmphasizedBtn"), this);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    m_acceptButton->setLabel(ResourceBundle::text("pravik", "subjects.accept"));
    connect(m_acceptButton, &SkinnableButton::clicked, this, [this] { acceptHandler(); });
    m_actionBar = new ActionBar(this);
    m_actionBar->setButtonGroupContent(QList<QWidget*>{m_cancelButton, m_acceptButton});
    column->addWidget(m_actionBar);

    _headerBgColor = StyleClient(QStringLiteral("vmodalHeaderGroup")).rgb(QStringLiteral("backgroundColor"));
}

void QuestionBreakdownPopUpContainer::setSubjects(const SubjectListPtr& subjects) {
    if (m_subjects == subjects)
        return;
    m_subjects = subjects;
    if (m_subjectList)
        m_subjectList->setDataProvider(m_subjects);
    emit subjectsChanged();
}

void QuestionBreakdownPopUpContainer::setSelectedSubjects(const std::optional<QList<SubjectPtr>>& selectedSubjects) {
    m_selectedSubjects = selectedSubjects;
    selectedSubjectsChanged = true;
    invalidateProperties();
}

void QuestionBreakdownPopUpContainer::commitProperties() {
    PopUpContainer::commitProperties();
    if (!selectedSubjectsChanged)
        return;
    selectedSubjectsChanged = false;
    QList<int> rows;
    if (m_selectedSubjects && m_subjects) {
        for (const SubjectPtr& subject : *m_selectedSubjects) {
            const qsizetype row = m_subjects->indexOf(subject);
            if (row >= 0)
                rows << int(row);
        }
    }
    m_subjectList->setSelectedIndices(rows);
}

void QuestionBreakdownPopUpContainer::updateDisplayList(int width, int height) {
    PopUpContainer::updateDisplayList(width, height);
    // The parts take their places now, also while Qt would wait for the pop-up to show, so that
    // the header band has its size when creation completes.
    if (layout())
        layout()->setGeometry(QRect(0, 0, width, height));
    // Filled again at a new size, so that a wider pop-up shows no application through the band.
    if (isCreationComplete() && m_headerGroup->size() != m_filledHeaderSize)
        fillHeader();
}

void QuestionBreakdownPopUpContainer::creationCompleteHandler() {
    PopUpContainer::creationCompleteHandler();
    fillHeader();
}

void QuestionBreakdownPopUpContainer::fillHeader() {
    m_filledHeaderSize = m_headerGroup->size();
    m_headerGroup->clear();
    m_headerGroup->fillRect(QRectF(0, 0, m_filledHeaderSize.width(), m_filledHeaderSize.height()),
                            QColor::fromRgb(_headerBgColor));
}

void QuestionBreakdownPopUpContainer::acceptHandler() {
    QList<SubjectPtr> chosen;
    if (m_subjects) {
        for (int row : m_subjectList->selectedIndices())
            chosen << m_subjects->at(row);
    }
    close(true, QVariant::fromValue(chosen));
}

} // namespace lumeth
