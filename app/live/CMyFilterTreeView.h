#pragma once
// A compact tree view that always shows its model through CMyFilterProxyModel. Presses report
// leftClicked or rightClicked only on the current item; a release in the first 25 pixels of an
// item with a check state toggles it (partly checked becomes unchecked) and reports
// checkChanged. Every index it reports is an index of the proxy.

#include <QRegularExpression>
#include <QTreeView>

class CMyFilterProxyModel;

class CMyFilterTreeView : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kCheckStrip = 25;

    explicit CMyFilterTreeView(QWidget *parent = nullptr);

    // Makes model the proxy's source; the view's own model stays the proxy.
    void setModel(QAbstractItemModel *model) override;
    QSize sizeHint() const override;
    CMyFilterProxyModel *proxy() const { return m_proxy; }

    // The filter of a typed text: dots match only dots, other pattern characters keep their
    // meaning, letter case is ignored.
    static QRegularExpression filterPattern(const QString &text);

signals:
    void leftClicked(const QModelIndex &index);
    void rightClicked(const QModelIndex &index);
    void checkChanged(const QModelIndex &index);

public slots:
    void expand();
    void onexpand_collapse();
    void patternChanged(const QString &text);
    void searchActived(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    CMyFilterProxyModel *m_proxy;
};
