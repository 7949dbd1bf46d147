// The question service's subject list. Whatever comes: a body that is no list leaves the subjects as
// they were with the generic alert; a list (or no body) becomes the subjects, one per object in it,
// and is announced once.

#include "FuzzSupport.h"

#include "commands/LoadSubjectsCommand.h"
#include "dto/Subject.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace lumeth;
using namespace lumeth::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    static const auto subjectsBefore =
        std::make_shared<SubjectList>(QList<SubjectPtr>{std::make_shared<Subject>()});

    Harness::settle();
    const QString body = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    PravikModel* model = harness.model();
    model->setSubjects(subjectsBefore);
    harness.shell.clear();

    LoadSubjectsCommand command;
    harness.container.wire(command);
    command.result(body);
    harness.container.unwire(command);

    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
    if (!body.isEmpty() && !document.isArray()) {
        LUMETH_FUZZ_CHECK(harness.shell.alerts.size() == 1);
        LUMETH_FUZZ_CHECK(model->subjects() == subjectsBefore);
        LUMETH_FUZZ_CHECK(harness.shell.subjectsLoaded == 0);
        return 0;
    }
    LUMETH_FUZZ_CHECK(harness.shell.alerts.isEmpty());
    LUMETH_FUZZ_CHECK(harness.shell.subjectsLoaded == 1);
    qsizetype objects = 0;
    for (const QJsonValue& element : document.array())
        objects += element.isObject() ? 1 : 0;
    LUMETH_FUZZ_CHECK(model->subjects() && model->subjects()->size() == objects);
    for (const SubjectPtr& subject : *model->subjects())
        LUMETH_FUZZ_CHECK(subject != nullptr);
    return 0;
}
