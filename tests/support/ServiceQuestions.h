#pragma once

#include <QByteArray>
#include <QList>

namespace lumeth::testing {

// A question as the service sends it, and which of the options shown is the one it marks right.
// The service numbers its options 1 to 5 and leaves out those it does not set; the app closes
// the options up.
struct ServiceQuestion {
    const char* name;
    QByteArray answer;
    int right; // 0-based position among the options shown; -1: none of them
};

inline QList<ServiceQuestion> numberedQuestions() {
    return {
        {"no gap",
         R"({"id":41,"enunciado":"No gap","opcion1":"a","opcion2":"b","opcion3":"c","opcion4":"d","correcta":3})",
         2},
        {"a gap before the right option",
         R"({"id":42,"enunciado":"Gap before","opcion1":"a","opcion2":"b","opcion4":"d","opcion5":"e","correcta":4})",
         2},
        {"a gap after the right option",
         R"({"id":43,"enunciado":"Gap after","opcion1":"a","opcion2":"b","opcion4":"d","correcta":2})", 1},
        {"the right option is not set",
         R"({"id":44,"enunciado":"Right one missing","opcion1":"a","opcion2":"b","opcion4":"d","correcta":3})",
         -1},
    };
}

} // namespace lumeth::testing
