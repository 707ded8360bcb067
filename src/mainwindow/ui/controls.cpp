#include "mainwindow/ui/controls.h"

#include "geometry/lengthtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>

// ---- Control ----------------------------------------------------------------

Control::~Control() = default;

// Pop-ups, radio buttons, check boxes and bevel buttons take the keyboard
// focus from Tab only: a click on one leaves the focus where it was, so Up
// and Down still reach the window (or the text field being edited); one
// reached with Tab keeps the keys that it uses itself.
const Qt::FocusPolicy kClickKeepsFocus = Qt::TabFocus;

namespace {

// The offset of a widget's parent from the window's content area: the sum of
// the positions of its ancestors below the content area.
QPoint parentOffset(const QWidget* w)
{
    QPoint offset;
    for (const QWidget* p = w->parentWidget(); p && p->parentWidget() && !p->isWindow()
         && !p->parentWidget()->isWindow();
         p = p->parentWidget())
        offset += p->pos();
    return offset;
}

} // namespace

int Control::left() const
{
    return m_self->x() + parentOffset(m_self).x();
}

int Control::top() const
{
    return m_self->y() + parentOffset(m_self).y();
}

void Control::setPlace(int left, int top)
{
    m_self->move(QPoint(left, top) - parentOffset(m_self));
}

void Control::setLeft(int left)
{
    setPlace(left, top());
}

void Control::setTop(int top)
{
    setPlace(left(), top);
}

bool Control::visible() const
{
    QWidget* parent = m_self->parentWidget();
    return parent ? m_self->isVisibleTo(parent) : !m_self->isHidden();
}

void Control::setHandler(ControlEvent event, std::function<void()> handler)
{
    m_handlers[int(event)] = std::move(handler);
}

void Control::setKeyDownHandler(std::function<bool(const QString&)> handler)
{
    m_keyDown = std::move(handler);
}

void Control::fire(ControlEvent event) const
{
    if (const auto& handler = m_handlers[int(event)])
        handler();
}

bool Control::fireKeyDown(const QString& key) const
{
    return m_keyDown ? m_keyDown(key) : false;
}

void chainFocus(const std::vector<QWidget*>& order)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void nameForScreenReaders(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (!qobject_cast<QComboBox*>(control))
        return;
    // Screen readers take a label that names the control as its caption
    // (Qt finds it among the control's siblings), shown or not.
    auto* caption = new QLabel(name, control->parentWidget());
    caption->setObjectName(control->objectName() + QStringLiteral("_caption"));
    caption->setBuddy(control);
    caption->hide();
}

QString keyText(const QKeyEvent* event)
{
    auto ch = [](int code) { return QString(QChar(code)); };
    switch (event->key()) {
    case Qt::Key_Return: return ch(13);
    case Qt::Key_Enter: return ch(3);
    case Qt::Key_Backspace: return ch(8);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ch(9);
    case Qt::Key_Escape: return ch(27);
    case Qt::Key_Delete: return ch(127);
    case Qt::Key_Left: return ch(28);
    case Qt::Key_Right: return ch(29);
    case Qt::Key_Up: return ch(30);
    case Qt::Key_Down: return ch(31);
    case Qt::Key_Home: return ch(1);
    case Qt::Key_End: return ch(4);
    case Qt::Key_PageUp: return ch(11);
    case Qt::Key_PageDown: return ch(12);
    default: return event->text();
    }
}

namespace {

// Focus that moves because the whole window was (de)activated or a pop-up
// opened is no focus change within the window.
bool movesWithinWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

// ---- TextField --------------------------------------------------------------

TextField::TextField(QWidget* parent)
    : QLineEdit(parent)
    , Control(this)
    , m_givenFont(font())
{
    connect(this, &QLineEdit::textChanged, this, [this] { fire(ControlEvent::TextChange); });
    // A text the program writes while the user is elsewhere is shown from
    // its start, also once the focus comes back to the field (as after a
    // unit switch), rather than scrolled to its last digits.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus() && !isModified())
            setCursorPosition(0);
    });
    connect(this, &QLineEdit::textChanged, this, &TextField::fitText);
}

void TextField::setMask(const QString& mask)
{
    m_mask = mask;
    if (mask.isEmpty()) {
        setValidator(nullptr);
        return;
    }
    const int point = mask.indexOf(QLatin1Char('.'));
    const int before = point < 0 ? int(mask.size()) : point;
    const int after = point < 0 ? 0 : int(mask.size()) - point - 1;
    QString pattern = QStringLiteral("\\d{0,%1}").arg(before);
    if (point >= 0)
        pattern += QStringLiteral("([.,]\\d{0,%1})?").arg(after);
    auto* validator = new QRegularExpressionValidator(QRegularExpression(pattern), this);
    setValidator(validator);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (fireKeyDown(keyText(event))) {
        event->accept();
        return;
    }
    m_typing = true;
    QLineEdit::keyPressEvent(event);
    m_typing = false;
}

void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A read-only field reached with Tab has its whole text selected; the
    // cursor stays at its start, so that a text too long for the field shows
    // its first digits.
    if (isReadOnly() && hasSelectedText() && selectedText() == text())
        setSelection(int(text().size()), -int(text().size()));
    fitText();
    if (movesWithinWindow(event))
        fire(ControlEvent::GotFocus);
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    fitText();
    if (movesWithinWindow(event))
        fire(ControlEvent::LostFocus);
}

void TextField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_fitting) {
        m_givenFont = font();
        fitText();
    } else if (event->type() == QEvent::ReadOnlyChange) {
        fitText();
    }
}

void TextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

namespace {
constexpr int kSideMargin = 2; // QLineEdit's own, on each side of the text
} // namespace

int TextField::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * kSideMargin;
}

std::optional<QFont> TextField::fittingFont(const QString& text, int room) const
{
    auto fits = [&text, room](const QFont& font) { return QFontMetrics(font).horizontalAdvance(text) <= room; };
    if (fits(m_givenFont))
        return m_givenFont;
    auto sized = [this](int size, int stretch) {
        QFont font = m_givenFont;
        font.setPixelSize(size);
        font.setStretch(stretch);
        return font;
    };
    if (!fits(sized(kSmallestPixelSize, QFont::SemiCondensed)))
        return std::nullopt;
    for (int size = QFontInfo(m_givenFont).pixelSize(); size >= kSmallestPixelSize; --size) {
        for (const int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed)}) {
            const QFont candidate = sized(size, stretch);
            if (fits(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

void TextField::fitText()
{
    if (m_fitting)
        return;
    m_fitting = true;
    const QString whole = text();
    QFont chosen = m_givenFont;
    QString shown = whole;
    if (!editing()) {
        // The text and the cursor after it, as QLineEdit lays them out, with
        // a pixel to spare.
        const int room = textRoom() - 2;
        // A number too long for that keeps as many decimals as fit.
        std::optional<QFont> fitting;
        shown = geometry::shownNumber(whole, [this, room, &fitting](const QString& text) {
            fitting = fittingFont(text, room);
            return fitting.has_value();
        });
        if (fitting) {
            chosen = *fitting;
        } else {
            // Too long even so: the start, the digits that matter, in the
            // smallest size.
            chosen.setPixelSize(kSmallestPixelSize);
            chosen.setStretch(QFont::SemiCondensed);
            if (!m_typing && !hasSelectedText())
                setCursorPosition(0);
        }
    }
    if (font() != chosen)
        setFont(chosen);
    if (shown != m_shown) {
        m_shown = shown;
        update();
    }
    m_fitting = false;
}

// A number shown rounded is drawn here, placed as QLineEdit places a text
// that fits (vertically centred, 2 pixels in from the sides, a right-aligned
// text ending before the cursor's room), or from its start when it is too
// wide even so; a selection marks the whole number. Any other text QLineEdit
// draws, which also keeps its mapping of clicks to text places.
void TextField::paintEvent(QPaintEvent* event)
{
    if (editing() || m_shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    painter.setClipRect(contents);

    const QFontMetrics metrics = fontMetrics();
    const QRect line = contents.adjusted(kSideMargin, 0, -kSideMargin, 0);
    const int width = metrics.horizontalAdvance(m_shown);
    int x = line.x();
    if (width + 1 <= line.width()) {
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignRight)
            x = line.x() + line.width() - width - 2;
        else if (horizontal & Qt::AlignHCenter)
            x = line.x() - (width + 1 - line.width()) / 2;
    }
    const int height = qMax(metrics.boundingRect(m_shown).height(), metrics.height());
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    const QPoint baseline(x, top + metrics.ascent());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(baseline, m_shown);

    if (!hasSelectedText())
        return;
    const QRect marked(x, top, width, metrics.height());
    painter.fillRect(marked, palette().brush(QPalette::Highlight));
    painter.setClipRect(marked.intersected(contents));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(baseline, m_shown);
}

// ---- PopupMenu --------------------------------------------------------------

PopupMenu::PopupMenu(QWidget* parent)
    : QComboBox(parent)
    , Control(this)
{
    setFocusPolicy(kClickKeepsFocus);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { fire(ControlEvent::Change); });
    connect(this, &QComboBox::currentTextChanged, this, &PopupMenu::updateToolTip);
}

void PopupMenu::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    setCurrentIndex(index);
}

void PopupMenu::addRow(const QString& text)
{
    addRows({text});
}

void PopupMenu::addRows(const QStringList& texts)
{
    const int selected = currentIndex();
    const QSignalBlocker blocker(this);
    addItems(texts);
    // A combo box selects the first row added to an empty list; the menu
    // keeps its selection instead.
    if (currentIndex() != selected)
        setCurrentIndex(selected);
    updateToolTip();
}

void PopupMenu::removeAllRows()
{
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    updateToolTip();
}

void PopupMenu::showPopup()
{
    // The list shows whole row texts even where the closed menu is too narrow.
    QAbstractItemView* list = view();
    list->setMinimumWidth(qMax(width(), list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8));
    QComboBox::showPopup();
}

QString PopupMenu::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
}

void PopupMenu::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PopupMenu::updateToolTip()
{
    const QString whole = currentText();
    setToolTip(shownText() == whole ? QString() : whole);
}

void PopupMenu::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
}

void PopupMenu::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}

void PopupMenu::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    if (movesWithinWindow(event))
        fire(ControlEvent::GotFocus);
}

// ---- Label, buttons, boxes --------------------------------------------------

Label::Label(QWidget* parent)
    : QLabel(parent)
    , Control(this)
{
}

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
    , Control(this)
{
    setFocusPolicy(kClickKeepsFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) {
            // Before the window is shown its Tab order is still being made,
            // and that needs every button: showEvent moves the stop then.
            if (isVisible())
                moveTabStop();
            fire(ControlEvent::Action);
        }
    });
}

void RadioButton::showEvent(QShowEvent* event)
{
    QRadioButton::showEvent(event);
    moveTabStop();
}

// Qt itself keeps the Tab stop on the button that had the focus last (and
// on every button before one has had it); the stop goes to the selected
// button instead, so that Tab never lands on a choice that is not made.
void RadioButton::moveTabStop()
{
    QWidget* parent = parentWidget();
    if (!parent || !autoExclusive())
        return;
    const QList<QRadioButton*> group = parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto selected = std::find_if(group.begin(), group.end(),
        [](const QRadioButton* b) { return b->autoExclusive() && b->isChecked(); });
    if (selected == group.end())
        return;
    for (QRadioButton* b : group) {
        if (b->autoExclusive())
            b->setFocusPolicy(b == *selected ? kClickKeepsFocus : Qt::NoFocus);
    }
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
    , Control(this)
{
    setFocusPolicy(kClickKeepsFocus);
    connect(this, &QAbstractButton::toggled, this, [this] { fire(ControlEvent::Action); });
}

GroupBox::GroupBox(QWidget* parent)
    : QGroupBox(parent)
    , Control(this)
{
}

bool KeyRepeats::isRepeat(const QKeyEvent* press) const
{
    return press->isAutoRepeat()
        || (press->timestamp() != 0 && press->key() == m_key && press->timestamp() == m_releasedAt);
}

void KeyRepeats::released(const QKeyEvent* release)
{
    m_key = release->key();
    m_releasedAt = release->timestamp();
}

BevelButton::BevelButton(QWidget* parent)
    : QToolButton(parent)
    , Control(this)
{
    setFocusPolicy(kClickKeepsFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(ControlEvent::Action); });
}

// A tool button takes only Space; Return and Enter press the focused bevel
// button as Space does, and so go no further to its window.
void BevelButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key presses once; its repeats reach nothing else either.
        if (!m_repeats.isRepeat(event)) {
            if (menu() && popupMode() == QToolButton::InstantPopup)
                showMenu();
            else
                click();
        }
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void BevelButton::keyReleaseEvent(QKeyEvent* event)
{
    m_repeats.released(event);
    QToolButton::keyReleaseEvent(event);
}

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
    , Control(this)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(ControlEvent::Action); });
}

// A button that is neither a default nor an auto-default button lets Return
// go on to its window; the focused button is the one the user means.
void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key presses once; its repeats reach nothing else either.
        if (!m_repeats.isRepeat(event))
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    m_repeats.released(event);
    QPushButton::keyReleaseEvent(event);
}

// ---- Canvas -----------------------------------------------------------------

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , Control(this)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(Picture picture)
{
    m_backdrop = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!m_backdrop)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPicture(0, 0, *m_backdrop);
}

// ---- Separator --------------------------------------------------------------

Separator::Separator(QWidget* parent)
    : QFrame(parent)
    , Control(this)
{
    setFrameShadow(QFrame::Sunken);
    setFrameShape(QFrame::VLine);
}

void Separator::resizeEvent(QResizeEvent* event)
{
    setFrameShape(width() > height() ? QFrame::HLine : QFrame::VLine);
    QFrame::resizeEvent(event);
}

// ---- PagePanel --------------------------------------------------------------

PagePanel::PagePanel(int pages, QWidget* parent)
    : QStackedWidget(parent)
    , Control(this)
{
    for (int i = 0; i < pages; ++i)
        addWidget(new QWidget);
    connect(this, &QStackedWidget::currentChanged, this, [this] { fire(ControlEvent::Change); });
}

// ---- NumberDelegate ---------------------------------------------------------

namespace {

// The style of the view a cell is drawn for (a style sheet's, when the view
// has one), which measures the cell as it draws it.
QStyle* styleOf(const QStyleOptionViewItem& cell)
{
    return cell.widget ? cell.widget->style() : QApplication::style();
}

} // namespace

void NumberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const int room = cell.rect.width();
    cell.text = geometry::shownNumber(
        cell.text, [&cell, room](const QString& text) { return widthOf(cell, text) <= room; }, m_fewestDecimals);
    styleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
}

int NumberDelegate::leastWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    return widthOf(cell, geometry::shownNumber(cell.text, [](const QString&) { return false; }, m_fewestDecimals));
}

int NumberDelegate::widthOf(QStyleOptionViewItem cell, const QString& text)
{
    cell.text = text;
    return styleOf(cell)->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget).width();
}

// ---- ListBox ----------------------------------------------------------------

ListBox::ListBox(int columns, QWidget* parent)
    : QTreeWidget(parent)
    , Control(this)
{
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { fire(ControlEvent::Change); });
}

void ListBox::addRow(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

void ListBox::setNumberColumn(int column)
{
    setItemDelegateForColumn(column, new NumberDelegate(this));
}

int ListBox::numbersWidth(int column) const
{
    const auto* numbers = dynamic_cast<const NumberDelegate*>(itemDelegateForColumn(column));
    if (!numbers)
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.widget = this;
    int widest = 0;
    for (int row = 0; row < rowCount(); ++row)
        widest = std::max(widest, numbers->leastWidth(option, indexFromItem(topLevelItem(row), column)));
    return widest;
}
