#include "calendar/ui/cal.h"
#include "platform/colors.h"

namespace vestrino {

// Every control of the main window whose font and text colour follow the settings.
void Cal::ApplyUserFont() {
    const Settings& s = state_.settings;
    QFont font(FromCp1252(s.userFontName.value()));
    font.setPointSizeF(s.userFontSize.value());
    font.setBold(s.userFontBold.value());
    font.setItalic(s.userFontItalic.value());
    QList<QWidget*> members;
    for (auto* b : Command1) members << b;
    for (auto* l : Label1) members << l;
    members << Text1 << Text2 << Text4 << Text5 << Command2 << Command3 << Command4 << Command5
            << Combo1 << Label4 << Label5 << Label6 << Label7 << Label9 << Label10 << Label11
            << Label12;
    for (auto* l : Label2) members << l;
    for (QWidget* w : members) {
        w->setFont(font);
        SetTextColor(w, s.userFontColor.value());
    }
}

void Cal::viewchange_cal() {}
void Cal::colorformat_cal() {}
void Cal::autocontrast_cal() {}
void Cal::FirstRunSave() {}
void Cal::mnuConfig_Click() {}

}  // namespace vestrino
