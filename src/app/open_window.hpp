// The file-open window frmOpen, in which the user picks a location file: a
// file-name box, the files of a folder that match a file type, the folder
// tree, the drive list and the file types, with OK and Cancel.
#pragma once

#include <QString>
#include <QWidget>

#include "locations/location_file.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace orrivane {

// frmOpen: made and prepared once, at start-up, then only shown and hidden.
// OK, a double click on a file or on the file-name box loads the chosen file
// into the location table; every load and Cancel hide the window, and the
// close box only hides it, so its folder, file name and file types survive to
// the next opening.  Neither button answers Enter or Esc.
class OpenWindow : public QWidget {
    Q_OBJECT

public:
    // Prepares the window without showing it: file types "*.dat" and "*.*",
    // "*.dat" selected, the current folder shown.  Loads go into locations,
    // which must outlive the window.
    OpenWindow(LocationTable& locations, QWidget* owner);

    // "Open ...": selects "*.*", shows the window and selects "*.dat" again,
    // so that the file list is read afresh on every opening.
    void open();

    // The folder action: shows the folder's files of the current type, puts
    // the first of them (or nothing) into the file-name box and the folder's
    // path into the folder label.  A folder that cannot be read is reported
    // and the window keeps the folder it had; false then.
    bool setFolder(const QString& path);

    // Selects file type 0 ("*.dat") or 1 ("*.*") as the user would: the type
    // box shows it and the file list takes it as its pattern.
    void selectType(int entry);

    // The chosen folder and file name, handed to the load.
    QString folder() const;
    QString fileName() const;

public slots:
    // Loads the chosen file into the location table, or shows why it was
    // refused; hides the window either way.
    void load();

signals:
    // A location file was loaded: the location table holds its sites.
    void locationFileLoaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void listDrives();
    void chooseDrive(int entry);
    void showDriveOf(const QString& path);
    void showFolder(const QString& path);
    void fillFolderTree(const QString& path);
    void fillFileList();
    void takeFirstFile();
    void takeSelectedFile();
    void applyLayout();

    LocationTable& locations_;
    QString pattern_;
    QLineEdit* fileNameBox_;
    QListWidget* fileList_;
    QLabel* typeLabel_;
    QComboBox* typeList_;
    QLabel* foldersLabel_;
    QLabel* folderLabel_;
    QTreeWidget* folderTree_;
    QLabel* driveLabel_;
    QComboBox* driveList_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace orrivane
