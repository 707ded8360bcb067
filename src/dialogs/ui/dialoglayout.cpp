#include "dialogs/ui/dialoglayout.h"

#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace dialoglayout {

namespace {

// Pixel sizes, as in the main window: the text keeps its proportion to the
// layout's pixel geometry on every screen.
QFont controlFont(Kind kind)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(kind == Kind::PushButton ? 11 : 10);
    return f;
}

Control* create(const Row& row, QWidget* parent)
{
    switch (row.kind) {
    case Kind::Label: return new Label(parent);
    case Kind::TextField: return new TextField(parent);
    case Kind::ListBox: return new ListBox(int(row.columnPercents.size()), parent);
    case Kind::PushButton: return new PushButton(parent);
    case Kind::GroupBox: return new GroupBox(parent);
    case Kind::RadioButton: return new RadioButton(parent);
    case Kind::CheckBox: return new CheckBox(parent);
    }
    return nullptr;
}

// The window coordinates of a widget's parent's top left corner.
QPoint parentOrigin(const QWidget* widget, const QWidget* content)
{
    QPoint origin;
    for (const QWidget* p = widget->parentWidget(); p && p != content; p = p->parentWidget())
        origin += p->pos();
    return origin;
}

} // namespace

void Controls::build(QWidget* content, const std::vector<Row>& rows)
{
    m_content = content;
    m_designSize = content->size();
    m_rows = rows;
    m_made.reserve(m_rows.size());
    for (const Row& row : m_rows)
        make(row);
    orderFocus();
    nameControls();
    content->installEventFilter(this);
}

void Controls::make(const Row& row)
{
    QWidget* parent = m_content;
    if (row.parent) {
        if (Control* box = find(row.parent, row.parentIndex))
            parent = box->asWidget();
    }
    Control* control = create(row, parent);
    QWidget* widget = control->asWidget();
    widget->setObjectName(QLatin1String(row.name));
    control->setIndex(row.index);
    widget->setFont(controlFont(row.kind));

    const QString caption = row.caption ? row.caption(QString()) : QLatin1String(row.text);
    switch (row.kind) {
    case Kind::Label: {
        auto* label = static_cast<Label*>(control);
        label->setText(caption);
        label->setAlignment((row.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        break;
    }
    case Kind::TextField: {
        auto* field = static_cast<TextField*>(control);
        field->setText(caption);
        if (row.mask)
            field->setMask(QLatin1String(row.mask));
        break;
    }
    case Kind::ListBox: {
        auto* list = static_cast<ListBox*>(control);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionsMovable(false);
        list->header()->setSectionResizeMode(QHeaderView::Fixed);
        list->setItemsExpandable(false);
        list->viewport()->installEventFilter(this);
        for (const int column : row.numberColumns)
            list->setNumberColumn(column);
        if (!row.numberColumns.empty()) {
            // The numbers' widths change with the rows and their texts: the
            // columns are sized again once the changes of the moment are
            // made, before the list is painted. (The controls go before the
            // window's widgets do, and the connections with them: a list
            // being destroyed is not sized.)
            auto resize = [this, list, &row] { sizeColumnsSoon(list, row.columnPercents); };
            const QAbstractItemModel* model = list->model();
            connect(model, &QAbstractItemModel::rowsInserted, this, resize);
            connect(model, &QAbstractItemModel::rowsRemoved, this, resize);
            connect(model, &QAbstractItemModel::dataChanged, this, resize);
            connect(model, &QAbstractItemModel::modelReset, this, resize);
        }
        break;
    }
    case Kind::GroupBox: static_cast<GroupBox*>(control)->setTitle(caption); break;
    case Kind::PushButton:
    case Kind::RadioButton:
    case Kind::CheckBox: {
        auto* button = static_cast<QAbstractButton*>(widget);
        button->setText(caption);
        if (row.kind != Kind::PushButton)
            button->setChecked(row.value);
        break;
    }
    }
    widget->setEnabled(row.enabled);
    widget->setGeometry(row.place.translated(-parentOrigin(widget, m_content)));
    m_made.push_back({&row, control, widget});

    for (const auto& [event, handler] : row.on)
        control->setHandler(event, handler);
    if (row.keyDown)
        control->setKeyDownHandler(row.keyDown);
}

// A label beside a field is what screen readers call the field (its buddy);
// a control without one gets a name of its own.
void Controls::nameControls() const
{
    for (const Made& m : m_made) {
        if (m.row->labels) {
            auto* label = dynamic_cast<Label*>(m.control);
            Control* labelled = find(m.row->labels);
            if (label && labelled)
                label->setBuddy(labelled->asWidget());
        }
        if (m.row->spoken)
            nameForScreenReaders(m.widget, m.row->spoken(QString()));
    }
}

void Controls::open() const
{
    for (const Made& m : m_made) {
        if (m.widget)
            m.control->fire(ControlEvent::Open);
    }
}

Control* Controls::find(std::string_view name, int index) const
{
    for (const Made& m : m_made) {
        if (m.widget && m.row->index == index && name == m.row->name)
            return m.control;
    }
    return nullptr;
}

// Keyboard focus follows the tab indexes among the controls of one parent;
// a group box's controls come right after the group box.
void Controls::orderFocus() const
{
    std::vector<QWidget*> order;
    appendFocus(m_content, order);
    chainFocus(order);
}

void Controls::appendFocus(const QWidget* parent, std::vector<QWidget*>& order) const
{
    std::vector<const Made*> children;
    for (const Made& m : m_made) {
        if (m.widget && m.widget->parentWidget() == parent)
            children.push_back(&m);
    }
    std::stable_sort(children.begin(), children.end(),
        [](const Made* a, const Made* b) { return a->row->tabIndex < b->row->tabIndex; });
    for (const Made* m : children) {
        order.push_back(m->widget);
        if (m->row->kind == Kind::GroupBox)
            appendFocus(m->widget, order);
    }
}

bool Controls::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_content) {
            relayout();
        } else {
            for (const Made& m : m_made) {
                auto* list = dynamic_cast<ListBox*>(m.control);
                if (m.widget && list && list->viewport() == watched)
                    sizeColumns(list, m.row->columnPercents);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Controls::relayout()
{
    const int dx = m_content->width() - m_designSize.width();
    const int dy = m_content->height() - m_designSize.height();
    for (const Made& m : m_made) {
        if (!m.widget)
            continue;
        const unsigned a = m.row->anchors;
        QRect r = m.row->place;
        if ((a & Left) && (a & Right))
            r.setWidth(r.width() + dx);
        else if (a & Right)
            r.translate(dx, 0);
        if ((a & Top) && (a & Bottom))
            r.setHeight(r.height() + dy);
        else if (a & Bottom)
            r.translate(0, dy);
        m.widget->setGeometry(r.translated(-parentOrigin(m.widget, m_content)));
    }
}

void Controls::sizeColumnsSoon(ListBox* list, const std::vector<int>& percents)
{
    if (m_sizingSoon.contains(list))
        return;
    m_sizingSoon.insert(list);
    // A posted call comes before the low-priority paint request of the
    // changes.
    QMetaObject::invokeMethod(
        this,
        [this, guarded = QPointer<ListBox>(list), list, &percents] {
            m_sizingSoon.remove(list);
            if (guarded)
                sizeColumns(guarded, percents);
        },
        Qt::QueuedConnection);
}

void Controls::sizeColumns(ListBox* list, const std::vector<int>& percents)
{
    const int width = list->viewport()->width();
    const size_t count = percents.size();
    std::vector<int> widths(count);
    std::vector<int> needs(count);
    int used = 0;
    for (size_t c = 0; c < count; ++c) {
        // The last column takes what is left, so the columns fill the list.
        widths[c] = std::max(c + 1 == count ? width - used : width * percents[c] / 100, 0);
        used += widths[c];
        needs[c] = list->numbersWidth(int(c));
    }
    // A column of numbers too narrow for them takes the room it lacks from
    // the other columns, the first first, as far as they can spare it.
    for (size_t c = 0; c < count; ++c) {
        int lacking = needs[c] - widths[c];
        for (size_t other = 0; other < count && lacking > 0; ++other) {
            if (other == c)
                continue;
            const int taken = std::min(lacking, std::max(widths[other] - needs[other], 0));
            widths[other] -= taken;
            widths[c] += taken;
            lacking -= taken;
        }
    }
    for (size_t c = 0; c < count; ++c)
        list->header()->resizeSection(int(c), widths[c]);
}

} // namespace dialoglayout
