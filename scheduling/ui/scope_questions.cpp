/*
 * Builds the scope questions for edit and delete and asks them through Services::AskScope, turning
 * its int result back into a DialogAnswer. The single severalSets flag both picks the longer text
 * that names the Current Set and enables that button.
 */
#include "scheduling/ui/scope_questions.h"

namespace vestrino {

DialogAnswer AskEditScope(Services& services, QWidget* parent, bool severalSets) {
    const ScopeQuestion question{
        QStringLiteral("Edit Reminders"),
        severalSets ? QStringLiteral("Click to edit All Reminders like this one, just this One "
                                     "or the Current Set of Reminders")
                    : QStringLiteral("Click to edit All Reminders like this one or just this One"),
        severalSets};
    // The cast relies on AskScope returning the int value of a DialogAnswer, as both scope dialogs
    // do.
    return static_cast<DialogAnswer>(services.AskScope(parent, question));
}

DialogAnswer AskDeleteScope(Services& services, QWidget* parent, bool severalSets) {
    const ScopeQuestion question{
        QStringLiteral("Delete Reminders"),
        severalSets
            ? QStringLiteral("Click to delete All Reminders like this one, just this One or "
                             "the Current Set of Reminders")
            : QStringLiteral("Click to delete All Reminders like this one or just this One"),
        severalSets};
    return static_cast<DialogAnswer>(services.AskScope(parent, question));
}

bool IsScope(DialogAnswer answer) {
    return answer == DialogAnswer::All || answer == DialogAnswer::One ||
           answer == DialogAnswer::CurrentSet;
}

}  // namespace vestrino
