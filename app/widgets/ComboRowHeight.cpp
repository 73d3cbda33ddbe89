/*
 * Fixes the row height of a combo box's list by putting a delegate in front of the one the view
 * already has, which still does the drawing and gives the width.
 */
#include "ComboRowHeight.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>

namespace {

// Draws rows as the style's own delegate does, at a fixed height.
class FixedHeightDelegate : public QAbstractItemDelegate
{
public:
    FixedHeightDelegate(QAbstractItemDelegate *drawer, int height, QObject *parent)
        : QAbstractItemDelegate(parent), m_drawer(drawer), m_height(height)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        m_drawer->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {m_drawer->sizeHint(option, index).width(), m_height};
    }

private:
    // Not owned: a view neither owns nor deletes the delegate it is given, so the replaced one
    // stays alive for this one to call.
    QAbstractItemDelegate *m_drawer;
    int m_height;
};

} // namespace

void setComboRowHeight(QComboBox &combo, int pixels)
{
    QAbstractItemView *view = combo.view();
    QAbstractItemDelegate *styleDelegate = view->itemDelegate();
    // The view is the parent, so the new delegate goes with it.
    view->setItemDelegate(new FixedHeightDelegate(styleDelegate, pixels, view));
}
