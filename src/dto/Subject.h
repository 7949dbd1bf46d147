#pragma once

#include "platform/collections/ObservableList.h"

#include <QObject>
#include <QString>

#include <limits>
#include <memory>

namespace lumeth {

// One subject of the subject list. The settings' subject choice holds these same objects.
class Subject : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Subject)

public:
    Subject();

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);

    // The code sent to the question service; raises nothing.
    [[nodiscard]] QString abreviation() const { return m_abreviation; }
    void setAbreviation(const QString& abreviation) { m_abreviation = abreviation; }

    // The subject's question count as the service gives it; raises nothing.
    [[nodiscard]] double numQuestions() const { return m_numQuestions; }
    void setNumQuestions(double numQuestions) { m_numQuestions = numQuestions; }

signals:
    void nameChanged(const QString& oldValue, const QString& newValue);

private:
    QString m_name;
    QString m_abreviation;
    double m_numQuestions = std::numeric_limits<double>::quiet_NaN();
};

using SubjectPtr = std::shared_ptr<Subject>;
using SubjectList = ObservableList<SubjectPtr>;
using SubjectListPtr = std::shared_ptr<SubjectList>;

} // namespace lumeth
