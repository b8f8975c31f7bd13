/*
 * Supplies Services::ChooseFont through a modal dialog with a family list, a size list, bold and
 * italic boxes, a combo of text colours and a sample label. The constructor fills each control
 * from the initial choice. It adds the initial family, an in-between size or an unknown colour
 * when the lists lack it, so a reopened dialog shows the earlier choice. Every control change
 * redraws the sample from choice(). After OK, ChooseFont reads choice() once more; on cancel it
 * returns nothing.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include "platform/services.h"

namespace vestrino {

namespace {

// An initial size that is not a whole number is added to the list only inside this range.
constexpr double kSmallestSize = 6;
constexpr double kLargestSize = 10;

// The sixteen text colours of the system's font dialog.
struct NamedColour {
    const char* name;
    QRgb rgb;
};
constexpr NamedColour kTextColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

// At most four significant digits, so 8 shows as "8" and 8.25 as "8.25".
QString SizeText(double size) {
    return QString::number(size, 'g', 4);
}

// The font dialog: a family, a size from 6 to 10 points, bold, italic and a text colour.
class FontDialog : public QDialog {
  public:
    FontDialog(QWidget* parent, const FontChoice& initial) : QDialog(parent) {
        setWindowTitle(QStringLiteral("Font"));
        families_ = new QListWidget(this);
        QStringList families = QFontDatabase::families();
        // A font the system lacks (it is then drawn by a substitute) stays choosable.
        if (!initial.name.isEmpty() && !families.contains(initial.name)) {
            families << initial.name;
            families.sort(Qt::CaseInsensitive);
        }
        families_->addItems(families);
        // Selects the initial family when it is listed. If no row is selected, choice() gives an
        // empty name, which ChooseFont replaces with the initial name.
        if (const auto found = families_->findItems(initial.name, Qt::MatchExactly);
            !found.isEmpty())
            families_->setCurrentItem(found.front());

        sizes_ = new QListWidget(this);
        QList<double> offered = {6, 7, 8, 9, 10};
        // A size between the whole numbers that is already in use (8.25) is kept as it is.
        if (initial.size >= kSmallestSize && initial.size <= kLargestSize &&
            !offered.contains(initial.size)) {
            // For example, 8.25 gives 6, 7, 8, 8.25, 9, 10 and is then selected. A size of 12 or
            // 5.5 is not added, and no row matches it.
            offered << initial.size;
            std::sort(offered.begin(), offered.end());
        }
        for (double size : offered) {
            auto* item = new QListWidgetItem(SizeText(size), sizes_);
            item->setData(Qt::UserRole, size);
            if (size == initial.size) sizes_->setCurrentItem(item);
        }
        // Reached only when nothing was added to the list, so row 2 is always 8. This keeps
        // choice() from reading a null size item.
        if (sizes_->currentItem() == nullptr) sizes_->setCurrentRow(2);  // 8 points

        bold_ = new QCheckBox(QStringLiteral("Bold"), this);
        bold_->setChecked(initial.bold);
        italic_ = new QCheckBox(QStringLiteral("Italic"), this);
        italic_->setChecked(initial.italic);

        colours_ = new QComboBox(this);
        for (const NamedColour& c : kTextColours)
            colours_->addItem(QString::fromLatin1(c.name), QColor(c.rgb));
        // An invalid initial colour starts as black. A valid colour that is not among the sixteen
        // gets an extra Custom entry, so accepting the dialog keeps it.
        const QColor start = initial.color.isValid() ? initial.color : QColor(Qt::black);
        int index = colours_->findData(start);
        if (index < 0) {
            colours_->addItem(QStringLiteral("Custom"), start);
            index = colours_->count() - 1;
        }
        colours_->setCurrentIndex(index);

        sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
        sample_->setAlignment(Qt::AlignCenter);
        sample_->setMinimumSize(160, 40);
        sample_->setFrameStyle(QFrame::Box | QFrame::Plain);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("Font:"), this), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Size:"), this), 0, 1);
        grid->addWidget(families_, 1, 0, 4, 1);
        grid->addWidget(sizes_, 1, 1, 4, 1);
        grid->addWidget(bold_, 1, 2);
        grid->addWidget(italic_, 2, 2);
        grid->addWidget(new QLabel(QStringLiteral("Color:"), this), 3, 2);
        grid->addWidget(colours_, 4, 2);
        grid->addWidget(sample_, 5, 0, 1, 3);
        grid->addWidget(buttons, 6, 0, 1, 3);
        sizes_->setMaximumWidth(60);

        // Connected after every control is filled, so filling raises no updates; the explicit call
        // below draws the first sample.
        connect(families_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
        connect(sizes_, &QListWidget::currentRowChanged, this, &FontDialog::ShowSample);
        connect(bold_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
        connect(italic_, &QCheckBox::toggled, this, &FontDialog::ShowSample);
        connect(colours_, &QComboBox::currentIndexChanged, this, &FontDialog::ShowSample);
        ShowSample();
    }

    FontChoice choice() const {
        FontChoice c;
        c.name = families_->currentItem() != nullptr ? families_->currentItem()->text() : QString();
        // The constructor always selects a size row before choice() is first called.
        c.size = sizes_->currentItem()->data(Qt::UserRole).toDouble();
        c.bold = bold_->isChecked();
        c.italic = italic_->isChecked();
        c.color = colours_->currentData().value<QColor>();
        return c;
    }

  private:
    void ShowSample() {
        const FontChoice c = choice();
        QFont font(c.name);
        font.setPointSizeF(c.size);
        font.setBold(c.bold);
        font.setItalic(c.italic);
        sample_->setFont(font);
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::WindowText, c.color);
        sample_->setPalette(palette);
    }

    QListWidget* families_;
    QListWidget* sizes_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QComboBox* colours_;
    QLabel* sample_;
};

}  // namespace

std::optional<FontChoice> Services::ChooseFont(QWidget* parent, const FontChoice& initial) {
    FontDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    FontChoice choice = dialog.choice();
    // An empty family, which occurs when no family row is selected, falls back to the initial
    // name.
    if (choice.name.isEmpty()) choice.name = initial.name;
    return choice;
}

}  // namespace vestrino
