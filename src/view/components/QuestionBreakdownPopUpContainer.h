#pragma once

#include "dto/Subject.h"
#include "view/components/DialogFrame.h"

#include <QList>

#include <optional>

namespace lumeth {

class ItemList;
class SkinnableButton;

// The subject selection: a modal pop-up with a header band, every subject of `subjects` in a list
// where several rows may be chosen (a tap adds a row, a tap on a chosen row takes it out), and an
// action bar with a cancel and an accept button. Cancel closes it with nothing; accept closes it
// (commit true) with the chosen subjects, in the list's order, as a QList<SubjectPtr>, an empty
// list when none is chosen. `selectedSubjects` is shown at the next property pass; reading it
// gives the last value set, not the list's live choice.
class QuestionBreakdownPopUpContainer final : public DialogFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionBreakdownPopUpContainer)

public:
    static constexpr int INITIAL_HEIGHT = 300;

    explicit QuestionBreakdownPopUpContainer(QWidget* parent = nullptr);
    ~QuestionBreakdownPopUpContainer() override;

    [[nodiscard]] const SubjectListPtr& subjects() const { return m_subjects; }
    void setSubjects(const SubjectListPtr& subjects);

    [[nodiscard]] const std::optional<QList<SubjectPtr>>& selectedSubjects() const {
        return m_selectedSubjects;
    }
    void setSelectedSubjects(const std::optional<QList<SubjectPtr>>& selectedSubjects);

    [[nodiscard]] ItemList* subjectList() const { return m_subjectList; }
    [[nodiscard]] SkinnableButton* cancelButton() const { return m_cancelButton; }
    [[nodiscard]] SkinnableButton* acceptButton() const { return m_acceptButton; }

signals:
    void subjectsChanged();

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    void acceptHandler();

    SubjectListPtr m_subjects;
    std::optional<QList<SubjectPtr>> m_selectedSubjects;
    bool selectedSubjectsChanged = false;

    ItemList* m_subjectList = nullptr;
    SkinnableButton* m_cancelButton = nullptr;
    SkinnableButton* m_acceptButton = nullptr;
};

} // namespace lumeth
