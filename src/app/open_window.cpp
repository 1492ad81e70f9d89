#include "app/open_window.hpp"

#include <initializer_list>
#include <utility>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

#include "app/form_style.hpp"

namespace orrivane {

namespace {

constexpr QSize kWindowSize(468, 475);
constexpr QPoint kFirstPlace(63, 89);
constexpr QRgb kBackground = qRgb(192, 192, 192);

// The file types offered, entry 0 first.  "*.*" stands for every file, as
// it does on the systems the type was written for.
const QStringList kFileTypes{QStringLiteral("*.dat"), QStringLiteral("*.*")};
const QString kEveryFileType = QStringLiteral("*.*");

// The shortened layout of the window (pixels): the file list and the folder
// tree cut to a few rows, the controls below each raised to stand that far
// below the top of the list, the left column and the right one narrowed, and
// the right column and the buttons moved in beside the column on their left.
constexpr int kFileListHeight = 96;
constexpr int kTypeLabelBelowFileList = 66;
constexpr int kTypeListBelowFileList = 82;
constexpr int kFolderTreeHeight = 110;
constexpr int kDriveLabelBelowFolderTree = 52;
constexpr int kDriveListBelowFolderTree = 68;
constexpr double kLeftColumnWidth = 157.5;
constexpr double kRightColumnWidth = 133.5;
constexpr int kRightColumnGap = 23;
constexpr int kButtonGap = 38;

// How far each folder of the tree stands in from the one that holds it.
constexpr int kFolderIndent = 12;

// Where a folder tree entry keeps its folder's path.
constexpr int kPathRole = Qt::UserRole;

// The names sorted as the lists show them.
constexpr QDir::SortFlags kByName = QDir::Name | QDir::IgnoreCase;

using Controls = std::initializer_list<QWidget*>;

void SetLeft(QWidget* control, int left) { control->move(left, control->y()); }
void SetTop(QWidget* control, int top) { control->move(control->x(), top); }
void SetWidth(QWidget* control, int width) { control->resize(width, control->height()); }
void SetHeight(QWidget* control, int height) { control->resize(control->width(), height); }

// A control of the window with its name and design place.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// True when the folder exists and its entries can be listed.
bool IsReadableFolder(const QString& path) {
    const QFileInfo folder(path);
    return folder.isDir() && folder.isReadable() && folder.isExecutable();
}

// The root folders of the mounted volumes, "/" always among them.
QStringList VolumeRoots() {
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir()) roots << volume.rootPath();
    }
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

// The folder's name as the folder tree shows it; the root keeps its path.
QString FolderName(const QDir& folder) { return folder.isRoot() ? folder.absolutePath() : folder.dirName(); }

// The name patterns that a file type lists.
QStringList NameFilters(const QString& type) {
    return type == kEveryFileType ? QStringList{QStringLiteral("*")} : QStringList{type};
}

// The folder tree, drawn without expand marks: the folders on the way down to
// the folder shown are always open, and its subfolders are opened by a
// double click instead.
class FolderTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

}  // namespace

OpenWindow::OpenWindow(LocationTable& locations, QWidget* owner) : QWidget(owner, Qt::Window), locations_(locations) {
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(QStringLiteral("Open "));
    SetBackground(this, QColor(kBackground));
    setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));
    resize(kWindowSize);
    move(kFirstPlace);
    buildControls();

    typeList_->addItems(kFileTypes);
    selectType(0);
    listDrives();
    showFolder(QDir::currentPath());
}

void OpenWindow::buildControls() {
    AddLabel(this, 1, QStringLiteral("File Name:"), QRect(8, 8, 65, 17));
    fileNameBox_ = Place(new QLineEdit(QStringLiteral("location.dat"), this), "Text1", QRect(8, 24, 161, 21));
    fileList_ = Place(new QListWidget(this), "File1", QRect(8, 56, 161, 366));
    typeLabel_ = AddLabel(this, 2, QStringLiteral("List Files of Type:"), QRect(8, 432, 161, 17));
    typeList_ = Place(new QComboBox(this), "Combo1", QRect(8, 448, 161, 21));
    typeList_->setEditable(true);
    typeList_->setInsertPolicy(QComboBox::NoInsert);
    foldersLabel_ = AddLabel(this, 3, QStringLiteral("Directories:"), QRect(192, 8, 153, 17));
    folderLabel_ = AddLabel(this, 4, QString(), QRect(192, 24, 265, 17));
    folderTree_ = Place(new FolderTree(this), "Dir1", QRect(192, 48, 161, 381));
    folderTree_->header()->hide();
    folderTree_->setRootIsDecorated(false);
    folderTree_->setItemsExpandable(false);
    folderTree_->setIndentation(kFolderIndent);
    driveLabel_ = AddLabel(this, 5, QStringLiteral("Drives:"), QRect(192, 432, 89, 17));
    driveList_ = Place(new QComboBox(this), "Drive1", QRect(192, 448, 161, 21));
    // In a plain window, unlike a dialog, neither button answers Enter or Esc.
    okButton_ = Place(new QPushButton(QStringLiteral("OK"), this), "Command1", QRect(368, 48, 89, 25));
    cancelButton_ = Place(new QPushButton(QStringLiteral("Cancel"), this), "Command2", QRect(368, 80, 89, 25));

    fileNameBox_->installEventFilter(this);
    fileList_->viewport()->installEventFilter(this);
    connect(fileList_, &QListWidget::itemClicked, this, &OpenWindow::takeSelectedFile);
    connect(fileList_, &QListWidget::itemSelectionChanged, this, &OpenWindow::takeSelectedFile);
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &OpenWindow::load);
    connect(typeList_, &QComboBox::activated, this, &OpenWindow::selectType);
    connect(folderTree_, &QTreeWidget::itemActivated, this,
            [this](const QTreeWidgetItem* item) { setFolder(item->data(0, kPathRole).toString()); });
    connect(driveList_, &QComboBox::activated, this, &OpenWindow::chooseDrive);
    connect(okButton_, &QPushButton::clicked, this, &OpenWindow::load);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::hide);
}

void OpenWindow::open() {
    selectType(1);
    ShowWindow(this);
    selectType(0);
}

void OpenWindow::selectType(int entry) {
    typeList_->setCurrentIndex(entry);
    typeList_->setEditText(typeList_->itemText(entry));
    pattern_ = typeList_->itemText(entry);
    fillFileList();
}

bool OpenWindow::setFolder(const QString& path) {
    if (!IsReadableFolder(path)) {
        ShowMessage(this, QStringLiteral("The folder \"%1\" cannot be read.").arg(path));
        return false;
    }
    showFolder(QDir(path).absolutePath());
    takeFirstFile();
    return true;
}

QString OpenWindow::folder() const { return folderLabel_->text(); }

QString OpenWindow::fileName() const { return fileNameBox_->text(); }

void OpenWindow::load() {
    LocationLoad loading =
        LoadLocationFile(QFile::encodeName(folder()).toStdString(), QFile::encodeName(fileName()).toStdString());
    if (loading.loaded) {
        locations_ = std::move(loading.table);
        emit locationFileLoaded();
    } else {
        ShowMessage(this, QString::fromStdString(loading.message));
    }
    hide();
}

// A double click on the file-name box loads; any mouse button pressed on the
// file list first puts the list's first file into the file-name box, and
// only the left one goes on to pick the file under the pointer.
bool OpenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fileNameBox_ && event->type() == QEvent::MouseButtonDblClick) {
        load();
        return true;
    }
    if (watched == fileList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        takeFirstFile();
        return static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton;
    }
    return QWidget::eventFilter(watched, event);
}

void OpenWindow::resizeEvent(QResizeEvent* event) {
    applyLayout();
    QWidget::resizeEvent(event);
}

void OpenWindow::listDrives() {
    const QSignalBlocker quiet(driveList_);
    driveList_->addItems(VolumeRoots());
}

// The drive action: the folder tree moves to the chosen volume's root.  A
// volume that cannot be read is reported, and the drive list goes back to
// the drive of the folder shown.
void OpenWindow::chooseDrive(int entry) {
    const QString root = driveList_->itemText(entry);
    if (!IsReadableFolder(root)) {
        ShowMessage(this, QStringLiteral("The drive \"%1\" cannot be read.").arg(root));
        showDriveOf(folder());
        return;
    }
    setFolder(root);
}

// Shows in the drive list the volume that holds path, or the file system
// root when the platform cannot tell that volume (inside a chroot, say).
void OpenWindow::showDriveOf(const QString& path) {
    int entry = driveList_->findText(QStorageInfo(path).rootPath());
    if (entry < 0) entry = driveList_->findText(QDir::rootPath());
    if (entry < 0) return;
    const QSignalBlocker quiet(driveList_);
    driveList_->setCurrentIndex(entry);
}

// Shows an absolute folder path in the folder tree, the file list, the
// folder label (with the whole path as its tip, for paths too long for it)
// and the drive list; the file-name box is left alone.
void OpenWindow::showFolder(const QString& path) {
    folderLabel_->setText(path);
    folderLabel_->setToolTip(path);
    fillFolderTree(path);
    fillFileList();
    showDriveOf(path);
}

// The folders from the root down to path, each inside the one above, and
// path's own subfolders inside it; path is the current entry.
void OpenWindow::fillFolderTree(const QString& path) {
    const QSignalBlocker quiet(folderTree_);
    folderTree_->clear();
    QDir folder(path);
    QStringList chain;
    do {
        chain.prepend(folder.absolutePath());
    } while (folder.cdUp());

    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addEntry = [](QTreeWidgetItem* item, const QDir& entry, const QIcon& icon) {
        item->setText(0, FolderName(entry));
        item->setData(0, kPathRole, entry.absolutePath());
        item->setIcon(0, icon);
        return item;
    };
    QTreeWidgetItem* current = addEntry(new QTreeWidgetItem(folderTree_), QDir(chain.first()), openFolder);
    for (qsizetype level = 1; level < chain.size(); ++level) {
        current = addEntry(new QTreeWidgetItem(current), QDir(chain[level]), openFolder);
    }
    const QDir shown(path);
    for (const QString& name : shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kByName)) {
        addEntry(new QTreeWidgetItem(current), QDir(shown.filePath(name)), closedFolder);
    }
    folderTree_->expandAll();
    folderTree_->setCurrentItem(current);
}

// The files of the folder shown that match the current pattern.
void OpenWindow::fillFileList() {
    const QSignalBlocker quiet(fileList_);
    fileList_->clear();
    fileList_->addItems(QDir(folder()).entryList(NameFilters(pattern_), QDir::Files, kByName));
}

void OpenWindow::takeFirstFile() {
    fileNameBox_->setText(fileList_->count() > 0 ? fileList_->item(0)->text() : QString());
}

void OpenWindow::takeSelectedFile() {
    const QList<QListWidgetItem*> selected = fileList_->selectedItems();
    if (!selected.isEmpty()) fileNameBox_->setText(selected.first()->text());
}

// The same places at every size of the window, each worked from sizes read
// back from the controls, so that the whole-pixel rounding of the widths
// carries into the places that depend on them.
void OpenWindow::applyLayout() {
    SetHeight(fileList_, kFileListHeight);
    SetTop(typeLabel_, fileList_->height() + kTypeLabelBelowFileList);
    SetTop(typeList_, fileList_->height() + kTypeListBelowFileList);
    SetHeight(folderTree_, kFolderTreeHeight);
    SetTop(driveLabel_, folderTree_->height() + kDriveLabelBelowFolderTree);
    SetTop(driveList_, folderTree_->height() + kDriveListBelowFolderTree);

    for (QWidget* control : Controls{fileNameBox_, fileList_, typeList_}) SetWidth(control, qRound(kLeftColumnWidth));
    for (QWidget* control : Controls{folderTree_, driveList_}) SetWidth(control, qRound(kRightColumnWidth));

    const int rightColumnLeft = fileNameBox_->width() + kRightColumnGap;
    for (QWidget* control : Controls{foldersLabel_, folderLabel_, folderTree_, driveLabel_, driveList_}) {
        SetLeft(control, rightColumnLeft);
    }
    const int buttonLeft = folderTree_->width() + fileNameBox_->width() + kButtonGap;
    SetLeft(okButton_, buttonLeft);
    SetLeft(cancelButton_, buttonLeft);
}

}  // namespace orrivane
