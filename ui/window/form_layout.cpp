// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/form_layout.h"

#include "calc/form_start.h"
#include "ui/window/tform1.h"

namespace wirecalc::ui {
namespace {

// One control per line, as the window reads top to bottom.
// clang-format off
const ControlRow kLayout[] = {
    {.control = &TForm1::Label4, .name = "Label4", .bounds = {344, 8, 153, 24}, .caption = "Линия питания",
     .bannerFontHeight = 19},
    {.control = &TForm1::Label5, .name = "Label5", .bounds = {392, 40, 59, 13}, .caption = "закон Ома",
     .bannerFontHeight = 11},
    {.control = &TForm1::Panel1, .name = "Panel1", .bounds = {8, 8, 313, 241}, .tabOrder = 0},
    {.control = &TForm1::Label1, .name = "Label1", .parent = &TForm1::Panel1, .bounds = {160, 120, 143, 13},
     .caption = "Сопротивление провода, ом"},
    {.control = &TForm1::Label2, .name = "Label2", .parent = &TForm1::Panel1, .bounds = {168, 16, 128, 13},
     .caption = "Падение U на проводе, В"},
    {.control = &TForm1::RxLabel1, .name = "RxLabel1", .parent = &TForm1::Panel1, .bounds = {32, 16, 94, 13},
     .caption = "Длина провода, м"},
    {.control = &TForm1::RxLabel2, .name = "RxLabel2", .parent = &TForm1::Panel1, .bounds = {32, 56, 79, 13},
     .caption = "Напряжение, В"},
    {.control = &TForm1::RxLabel3, .name = "RxLabel3", .parent = &TForm1::Panel1, .bounds = {48, 96, 34, 13},
     .caption = "Ток, А"},
    {.control = &TForm1::RxLabel4, .name = "RxLabel4", .parent = &TForm1::Panel1, .bounds = {24, 136, 107, 13},
     .caption = "Сечение проводника"},
    {.control = &TForm1::Label3, .name = "Label3", .parent = &TForm1::Panel1, .bounds = {160, 64, 141, 13},
     .caption = "Напряжение на нагрузке, В"},
    {.control = &TForm1::Panel2, .name = "Panel2", .parent = &TForm1::Panel1, .bounds = {168, 32, 113, 25},
     .tabOrder = 0, .captionedBy = "Label2"},
    {.control = &TForm1::Panel3, .name = "Panel3", .parent = &TForm1::Panel1, .bounds = {168, 136, 113, 25},
     .tabOrder = 1, .captionedBy = "Label1"},
    {.control = &TForm1::RxCalcEdit2, .name = "RxCalcEdit2", .parent = &TForm1::Panel1, .bounds = {16, 72, 121, 21},
     .tabOrder = 2, .startText = kStartTexts.voltage, .captionedBy = "RxLabel2",
     .handler = &TForm1::RxCalcEdit2Change},
    {.control = &TForm1::RxCalcEdit3, .name = "RxCalcEdit3", .parent = &TForm1::Panel1, .bounds = {16, 112, 121, 21},
     .tabOrder = 3, .startText = kStartTexts.current, .captionedBy = "RxLabel3",
     .handler = &TForm1::RxCalcEdit3Change},
    {.control = &TForm1::RxCalcEdit4, .name = "RxCalcEdit4", .parent = &TForm1::Panel1, .bounds = {16, 152, 121, 21},
     .tabOrder = 4, .startText = kStartTexts.section, .decimalPlaces = 3, .displayFormat = ",0.###",
     .captionedBy = "RxLabel4", .handler = &TForm1::RxCalcEdit4Change},
    {.control = &TForm1::RxCalcEdit1, .name = "RxCalcEdit1", .parent = &TForm1::Panel1, .bounds = {16, 32, 121, 21},
     .tabOrder = 5, .startText = kStartTexts.length, .captionedBy = "RxLabel1",
     .handler = &TForm1::RxCalcEdit1Change},
    {.control = &TForm1::Button1, .name = "Button1", .parent = &TForm1::Panel1, .bounds = {192, 176, 73, 41},
     .caption = "Вычислить", .tabOrder = 6, .handler = &TForm1::Button1Click},
    {.control = &TForm1::Panel6, .name = "Panel6", .parent = &TForm1::Panel1, .bounds = {168, 80, 113, 25},
     .tabOrder = 7, .captionedBy = "Label3"},
    {.control = &TForm1::RadioGroup3, .name = "RadioGroup3", .parent = &TForm1::Panel1, .bounds = {16, 176, 129, 57},
     .caption = "ввод сечения", .tabOrder = 8},
    {.control = &TForm1::RadioButton5, .name = "RadioButton5", .parent = &TForm1::Panel1, .bounds = {24, 192, 89, 17},
     .caption = "диаметр, мм", .tabOrder = 9,
     .checked = kStartChoices.entry == SectionEntry::Diameter, .handler = &TForm1::RadioButton5Click},
    {.control = &TForm1::RadioButton6, .name = "RadioButton6", .parent = &TForm1::Panel1, .bounds = {24, 208, 113, 17},
     .caption = "площадь, кв. мм", .tabOrder = 10,
     .checked = kStartChoices.entry == SectionEntry::Area, .handler = &TForm1::RadioButton6Click},
    {.control = &TForm1::Panel4, .name = "Panel4", .bounds = {328, 80, 185, 81}, .tabOrder = 1},
    {.control = &TForm1::RadioGroup1, .name = "RadioGroup1", .parent = &TForm1::Panel4, .bounds = {8, 8, 161, 57},
     .caption = "Материал проводника", .tabOrder = 0},
    {.control = &TForm1::RadioButton1, .name = "RadioButton1", .parent = &TForm1::Panel4, .bounds = {16, 24, 113, 17},
     .caption = "Медь", .tabOrder = 1,
     .checked = kStartChoices.material == Material::Copper, .handler = &TForm1::RadioButton1Click},
    {.control = &TForm1::RadioButton2, .name = "RadioButton2", .parent = &TForm1::Panel4, .bounds = {16, 40, 113, 17},
     .caption = "Аллюминий", .tabOrder = 2,
     .checked = kStartChoices.material == Material::Aluminium, .handler = &TForm1::RadioButton2Click},
    {.control = &TForm1::Panel5, .name = "Panel5", .bounds = {328, 168, 185, 81}, .tabOrder = 2},
    {.control = &TForm1::RadioGroup2, .name = "RadioGroup2", .parent = &TForm1::Panel5, .bounds = {8, 8, 161, 57},
     .caption = "Кол-во проводников", .tabOrder = 0},
    {.control = &TForm1::RadioButton3, .name = "RadioButton3", .parent = &TForm1::Panel5, .bounds = {16, 24, 113, 17},
     .caption = "1 проводник", .tabOrder = 1,
     .checked = kStartChoices.conductors == Conductors::One, .handler = &TForm1::RadioButton3Click},
    {.control = &TForm1::RadioButton4, .name = "RadioButton4", .parent = &TForm1::Panel5, .bounds = {16, 40, 113, 17},
     .caption = "2 проводника", .tabOrder = 2,
     .checked = kStartChoices.conductors == Conductors::Two, .handler = &TForm1::RadioButton4Click},
};
// clang-format on

}  // namespace

// The order of the rows matters. A row's parent is named by a TForm1 member that stays null until
// that panel's own row has been built, so a panel must come before the rows placed in it. A group
// frame must also come before its radio buttons: they are its siblings in the same panel, and Qt
// stacks later siblings on top. Their bounds are therefore measured from the panel, not the frame,
// so RadioButton5 at {24, 192} lies inside RadioGroup3 at {16, 176} only by its numbers, and
// moving the frame means moving its buttons too.
std::span<const ControlRow> FormLayout()
{
    // The array has static storage, so the span stays valid after the return, and it takes its
    // length from the array, so a new row needs no count changed elsewhere. tabOrder restarts at 0
    // within each parent and need not follow the screen: RxCalcEdit1 is the top field but has 5,
    // after RxCalcEdit4 with 4. captionedBy is plain text, so the compiler won't notice a renamed
    // label. Rows without a parent also set the scroll range TForm1 measures: at 96 pixels per
    // inch, Panel4 reaches 328 + 185 = 513 across and Panel1 reaches 8 + 241 = 249 down.
    return kLayout;
}

}  // namespace wirecalc::ui
