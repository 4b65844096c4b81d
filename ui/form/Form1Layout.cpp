// Where every control of the main window stands, in pixels at 96 dots per inch.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/BevelPanel.h"
#include "ui/common/BlackText.h"
#include "ui/common/CaptionedGroupBox.h"
#include "ui/common/FieldText.h"
#include "ui/form/DieDiagram.h"
#include "ui/browser/DirectoryListBox.h"
#include "ui/browser/DriveComboBox.h"
#include "ui/browser/FileListBox.h"
#include "ui/common/Fonts.h"
#include "ui/common/Icons.h"
#include "ui/common/Palette.h"
#include "ui/form/Form1.h"
#include "run/DefaultCase.h"

namespace {

// Caption and text colours: blue for the parameter groups, red for Save File Name and the Read
// Data File button.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// Used both to draw the OK and Close pictures and as their icon size, so each picture is shown
// unscaled.
constexpr int kButtonPictureSize = 24;

// The pointer to member names which TForm1 field receives the group, so one loop in CreateGroups
// creates and stores all five.
struct TGroupPlace {
    TCaptionedGroupBox* TForm1::*member;
    const char* name;
    const char* caption;
    QRect geometry;
    QColor captionColor;
};

// Geometry is in form pixels; GroupBox4 at x 512 with width 161 ends 16 pixels from the 689-pixel
// client edge, the margin resizeEvent keeps.
const TGroupPlace kGroups[] = {
    {&TForm1::GroupBox1, "GroupBox1", "Die Shape", {16, 220, 321, 137}, kBlue},
    {&TForm1::GroupBox5, "GroupBox5", "Shape Factors", {16, 368, 321, 57}, kBlue},
    {&TForm1::GroupBox3, "GroupBox3", "Material Properties", {16, 436, 321, 93}, kBlue},
    {&TForm1::GroupBox2, "GroupBox2", "Operating Condition", {352, 220, 321, 45}, kBlue},
    {&TForm1::GroupBox4, "GroupBox4", "Save File Name", {512, 272, 161, 49}, kRed},
};

// One label and one field per row, both at top inside the row's group; enabled false greys the
// field.
struct TEntryRow {
    TCaptionedGroupBox* TForm1::*group;
    int top;
    const char* labelName;
    const char* caption;
    QLineEdit* TForm1::*field;
    const char* fieldName;
    bool enabled;
};

// Row k is parameter k: CreateEntryRows takes default text k for it, and EntryFields lists Edit1
// to Edit14 in this same order. The four greyed rows are λ, η0, γ0 and n, which the fluid dialog
// sets.
const TEntryRow kEntryRows[] = {
    {&TForm1::GroupBox1, 16, "Label1", "Entrance cross sectional area   Ain (cm2)", &TForm1::Edit1, "Edit1", true},
    {&TForm1::GroupBox1, 32, "Label2", "Cavity taper factor   γ (-)", &TForm1::Edit2, "Edit2", true},
    {&TForm1::GroupBox1, 48, "Label3", "Entrance cavity perimeter   Pein (cm)", &TForm1::Edit3, "Edit3", true},
    {&TForm1::GroupBox1, 64, "Label4", "Entrance slot length   Lin (cm)", &TForm1::Edit4, "Edit4", true},
    {&TForm1::GroupBox1, 80, "Label5", "End slot length   Lend (cm)", &TForm1::Edit5, "Edit5", true},
    {&TForm1::GroupBox1, 96, "Label14", "Die width   W (cm)", &TForm1::Edit6, "Edit6", true},
    {&TForm1::GroupBox1, 112, "Label15", "Slot gap   H (cm)", &TForm1::Edit7, "Edit7", true},
    {&TForm1::GroupBox5, 16, "Label6", "Shape factor for viscous friction   λ (-)", &TForm1::Edit8, "Edit8", false},
    {&TForm1::GroupBox5, 32, "Label12", "Shape factor for inertia   α (-)", &TForm1::Edit9, "Edit9", true},
    {&TForm1::GroupBox3, 16, "Label9", "Reference viscosity   η0 (Pa.s)", &TForm1::Edit10, "Edit10", false},
    {&TForm1::GroupBox3, 32, "Label10", "Reference shear rate   γ0 (1/s)", &TForm1::Edit11, "Edit11", false},
    {&TForm1::GroupBox3, 48, "Label11", "Power-law index   n (-)", &TForm1::Edit12, "Edit12", false},
    {&TForm1::GroupBox3, 64, "Label8", "Density   ρ  (g/cm3)", &TForm1::Edit13, "Edit13", true},
    {&TForm1::GroupBox2, 16, "Label7", "Initial flow rate   Qin (cm3/s)", &TForm1::Edit14, "Edit14", true},
};

// Labels stand 16 pixels in, 8 in the Material Properties group only.
constexpr int kLabelLeft = 16;
constexpr int kLabelLeftInMaterialGroup = 8;
// A field at x 240 and 65 wide ends at 305, 16 pixels inside the 321-pixel group.
constexpr int kFieldLeft = 240;
constexpr QSize kFieldSize(65, 21);

// The field is a child of its group, so its geometry is relative to that group.
QLineEdit* NewEntryField(QWidget* parent, const char* name, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(TahomaFont(11));
    UseBlackTextWhileReadable(field, QPalette::Text);
    ShowWholeTextAsToolTip(*field);
    return field;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(TahomaFont(15));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

// Groups come before the rows, which look them up through member pointers, and every control
// exists before SetTabOrder links them.
void TForm1::CreateControls() {
    CreateGroups();
    CreateEntryRows();

    // The 405x197 picture sits 2 pixels inside the 409x201 panel on each side, inside its bevels.
    Panel1 = new TBevelPanel(TBevel::Raised, TBevel::Lowered, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(32, 8, 409, 201);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 2, 405, 197);
    // Drawn at its own size from the top-left corner; what does not fit is cut off.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn for the label's pixel ratio so the picture is not scaled afterwards.
    Image1->setPixmap(QPixmap::fromImage(DrawDieDiagram(Image1->devicePixelRatioF())));

    CreateButtons();
    CreateBrowser();
    SetTabOrder();
}

void TForm1::CreateGroups() {
    for (const TGroupPlace& place : kGroups) {
        auto* group = new TCaptionedGroupBox(QString::fromUtf8(place.caption), place.captionColor, this);
        group->setObjectName(QString::fromLatin1(place.name));
        group->setFont(TahomaFont(11));
        group->setGeometry(place.geometry);
        this->*place.member = group;
    }
}

void TForm1::CreateEntryRows() {
    for (int k = 0; k < int(std::size(kEntryRows)); ++k) {
        const TEntryRow& row = kEntryRows[k];
        TCaptionedGroupBox* group = this->*row.group;
        auto* label = new QLabel(QString::fromUtf8(row.caption), group);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setFont(TahomaFont(11));
        UseBlackTextWhileReadable(label, QPalette::WindowText);
        // The group is told by comparing member pointers, not by name.
        const int labelLeft = row.group == &TForm1::GroupBox3 ? kLabelLeftInMaterialGroup : kLabelLeft;
        label->move(labelLeft, row.top);
        // The label takes the size of its caption.
        label->adjustSize();

        QLineEdit* field = NewEntryField(group, row.fieldName,
                                         QString::fromStdString(fluvane::kDefaultEntryTexts[k]));
        field->setGeometry(QRect(QPoint(kFieldLeft, row.top), kFieldSize));
        // Greyed fields still show their default text.
        field->setEnabled(row.enabled);
        this->*row.field = field;
    }
    // Edit15 comes after the fourteen rows and takes the default text that follows the parameters;
    // width 113 leaves 24 pixels to the 161-pixel group's right edge, as resizeEvent keeps.
    Edit15 = NewEntryField(GroupBox4, "Edit15",
                           QString::fromStdString(fluvane::kDefaultEntryTexts[fluvane::kParameterCount]));
    Edit15->setGeometry(24, 20, 113, 21);
}

void TForm1::CreateButtons() {
    BitBtn1 = NewButton(this, "BitBtn1", QStringLiteral("OK"), {504, 24, 130, 49});
    BitBtn1->setIcon(SharpIcon(CheckMarkPicture, kButtonPictureSize));
    BitBtn1->setIconSize({kButtonPictureSize, kButtonPictureSize});
    // With click-only focus, OK is never reached by Tab; Enter reaches it as the default button or
    // through the form's keyPressEvent.
    BitBtn1->setDefault(true);
    BitBtn1->setFocusPolicy(Qt::ClickFocus);

    BitBtn2 = NewButton(this, "BitBtn2", QStringLiteral("Close(&C)"), {504, 96, 130, 49});
    BitBtn2->setIcon(SharpIcon(DoorPicture, kButtonPictureSize));
    BitBtn2->setIconSize({kButtonPictureSize, kButtonPictureSize});
    BitBtn2->setFocusPolicy(Qt::ClickFocus);
    // A focused button answers Enter itself, as the default button does when
    // the focus is elsewhere.
    BitBtn2->setAutoDefault(true);

    BitBtn3 = NewButton(this, "BitBtn3", QStringLiteral("Read Data File"), {504, 168, 130, 33});
    UseReadableTone(BitBtn3, QPalette::ButtonText, kRed);
    // Read Data File is the only button that Tab reaches, last in the tab order.
    BitBtn3->setFocusPolicy(Qt::StrongFocus);
    BitBtn3->setAutoDefault(true);
}

// The browser takes focus only by click, so Tab skips it; FileListBox1 lines up with GroupBox4 at
// x 512, and resizeEvent widens both.
void TForm1::CreateBrowser() {
    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(352, 296, 137, 19);
    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(352, 336, 145, 177);
    FileListBox1 = new TFileListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setGeometry(512, 336, 161, 177);
    for (QWidget* control : std::initializer_list<QWidget*>{DriveComboBox1, DirectoryListBox1, FileListBox1})
        control->setFocusPolicy(Qt::ClickFocus);
}

// Tab passes only the enabled fields, then Read Data File; the twelve widgets are chained in pairs
// by eleven calls.
void TForm1::SetTabOrder() {
    QWidget* const order[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9,
                              Edit13, Edit14, Edit15, BitBtn3};
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}
