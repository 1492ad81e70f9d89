/*
 * Builds the help dialogs from constant tables and lets the reader turn between them. The HelpPage
 * constructor walks one layout and makes a label for each line and a button for each entry. A
 * turning button hides its page and emits a signal, which HelpPages answers by showing the
 * neighbour, made on first use and kept for later. Pages are numbered from 1, while the layout
 * table and the stored pointers are indexed from 0.
 */
#include "app/help_pages.hpp"

#include <cstddef>
#include <span>

#include <QLabel>
#include <QPushButton>
#include <QSize>

#include "app/form_style.hpp"

namespace orrivane {

namespace {

constexpr QRgb kPageBackground = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
// Blue marks the latitude lines of the input page and grey the first longitude line; all other
// lines are black.
constexpr QRgb kDarkBlue = qRgb(0, 0, 64);
constexpr QRgb kDarkGrey = qRgb(64, 64, 64);

// Every line stands 8 pixels from the left edge and is 17 pixels high;
// every button is 25 pixels high.
constexpr int kLineLeft = 8;
// Lines can stand only 16 pixels apart, so a label may overlap the one above by a pixel. The later
// label is stacked on top and paints its background over that row.
constexpr int kLineHeight = 17;
constexpr int kButtonHeight = 25;

// One line of a page: its top in pixels, its text and its colour.
struct HelpLine {
    int top;
    const char* text;
    QRgb colour;
};

// What a page's button does.
enum class PageTurn { kNext, kPrevious, kExit };

// One button of a page: what it does, its left edge and width in pixels.
struct HelpButton {
    PageTurn turn;
    int left;
    int width;
};

// One page: control name, caption, inner size and line width in pixels, its
// lines, and its row of buttons.
struct HelpPageLayout {
    const char* name;
    const char* caption;
    QSize inner;
    // On the input page 8 + 585 = 593 of the 598 inner pixels, so 5 are left on the right.
    int lineWidth;
    // A view, not a copy: the line tables below are constants that last as long as the program.
    std::span<const HelpLine> lines;
    int buttonTop;
    std::span<const HelpButton> buttons;
};

// The second column is lined up with runs of spaces, which suit the proportional bold face set in
// the constructor; another face or trimmed spaces would shift it. Tops step by 16 pixels, or by 24
// where a gap sets entries apart, as from 152 to 176.
constexpr HelpLine kInputLines[] = {
    {16, "LATITUDE (+ to W)      In the form DD.MMSS (degree.minutesecond), negative if south of the equator. ",
     kDarkBlue},
    {32, "                                   eg for Calgary AB,  use 51.03 for 51 deg 3 min N.", kDarkBlue},
    {48, "LONGITUDE (+ to W)     In the form DDD.MMSS, pos to W, neg to E  (eg  for Calgary AB use 114.17 ", kDarkGrey},
    {64, "                                   for 114 deg 17' W)", kBlack},
    {80, "TIME ZONE (PDT=7)     Hours from UTC (+ to West), eg PST=8, PDT=MST=7, CDT=MDT=6, etc.", kBlack},
    {104, "DATE (YYYY.MMDD)     In the form year.monthday.  eg use 1990.0809 for 1990 Aug 9.  From ", kBlack},
    {120, "                                   -1999.1000 to 1582.1004, the Julian calendar is used.  From 1582.1015 to",
     kBlack},
    {136,
     "                                   9999, the Gregorian calendar is used.  (The days 1582 Oct 5-14 did not exist",
     kBlack},
    {152,
     "                                   in Catholic countries.)  For the present date and time (system clock), use 0.",
     kBlack},
    {176, "TIME (local)                  In the form HH.MMSSs.  eg use 22.1232 for 22h 12m 32s. ", kBlack},
    {200, "RIGHT ASCENSION      In the form HH.MMSSs. eg use 20.4058 (or just 20.41) for Deneb.", kBlack},
    {224, "DECLINATION              In the form DD.MMSS.  eg use -52.41 for Canopus.", kBlack},
    {248, "ABOVE EPOCH             For coordinates given above.  eg 1855, 1950 or 2000, etc.", kBlack},
    {272, "NEW EPOCH                Desired epoch to be precessed to.  Use 0 for the date you typed in.", kBlack},
    {296, "ANGLE SUN for twi-lite   Pick your favourite twilight: Civil = -6°, Nautical = -12°, Astronomical = -18°",
     kBlack},
};

// The last line ends at 296 + 17 = 313, just above the button row at 320.
constexpr HelpLine kOutputLines[] = {
    {8, "New Right Ascens.          Precessed Right Ascension (new epoch) in the form HH.MMSSs.", kBlack},
    {24, "                                       Note that we are ignoring any proper motion.", kBlack},
    {40, "New Declination              Precessed Declination (new epoch) in the form +/- DD.MMSSs.", kBlack},
    {56, "                                        Note that we are ignoring any proper motion here also.", kBlack},
    {72, "Julian Date (JD)               JDs are consecutively numbered days starting at -4712 January 1.", kBlack},
    {96, "Heliocentric JD                Julian Date corrected to the centre of the sun.", kBlack},
    {120, "Loc. Sidereal Time           Right Ascension at your local south point (meridian).", kBlack},
    {144, "Azimuthal Angle               Angle from the north point, measured eastward (DD.MMSS).", kBlack},
    {168, "Zenith Angle                   Angle from the zenith toward the horizon (DD.MMSS).", kBlack},
    {192, "Air Mass                         Number of atmospheres you are looking through (zenith = 1.00).", kBlack},
    {216, "Hour Angle                      Hours west of meridian (eg 1 h is 15 deg W, -1 h is 15 deg E)", kBlack},
    {240, "Constellation                    In the standard 3-letter abbreviation.  See any astronomy text for a list.",
     kBlack},
    {264, "Galactic Longitude           The angle from the centre of the Galaxy, measured to the left (eastward)",
     kBlack},
    {280, "                                         along the plane of the Galaxy.", kBlack},
    {296, "Galactic Latitude             The angle above (+) or below (-) the plane of the Galaxy.", kBlack},
};

// Fills the page as far down as the output table does, to 313. A further line would need the
// button row and the inner height moved as well.
constexpr HelpLine kSourceLines[] = {
    {8, "PRECESSION is from vectors in rotating coordinates.  The obliquity of the ecliptic is from the", kBlack},
    {24, "                     Explanatory Supplement to the Ephemeris 1961, page 169.  Errors are < 0.2 s.", kBlack},
    {40, "                     in RA and V 2\" in Dec, but note that proper motion is neglected.", kBlack},
    {56, "JULIAN DATE uses the Julian calendar from -1999 to 1582 Oct 4 and the Gregorian calendar from", kBlack},
    {72, "                     1582 Oct 15 to 9999.  [The days 1582 Oct 5-14 did not exist in Catholic countries.]",
     kBlack},
    {88, "HELIOCENTRIC JULIAN DATE is by fitting data from the Manual for Photoelectric Photometry", kBlack},
    {104, "                    [1967], page 8, by the American Association of Variable Star Observers.", kBlack},
    {120, "                    The error is always less than 0.00001 days (and usually much less).", kBlack},
    {136, "LOCAL SIDEREAL TIME is by formulae in the Astronomical Ephemeris (1986), page 86.  It is the", kBlack},
    {152, "                    mean Greenwich Sidereal Time; equation of equinoxes (error < 0.5 s is neglected.",
     kBlack},
    {168, "AZIMUTHAL and ZENITH ANGLES are calculated by formulae from Peter Duffett-Smith, Practical", kBlack},
    {184, "                    Astronomy with Your Calculator (Cambridge U. Press, 1979), page 15.", kBlack},
    {200, "                    These are apparent values; refraction has been allowed for (3rd order correction).",
     kBlack},
    {216, "AIR MASS is from Henden and Kaitchuck, Astronomical Photometry (1982), page 87.", kBlack},
    {232, "                    The standard formula X = csc(Z) has been corrected for refraction (3rd order).", kBlack},
    {248, "CONSTELLATION is from N. G. Roman, Publ. of the Astr. Soc. Pacific, 617, p. 695 (July 87).", kBlack},
    {264, "GALACTIC COORDINATES are from vectors in rotating coord. systems.  The coordinates for the", kBlack},
    {280, "                    Galactic pole and centre are from the Observer's Handbook (1990), page 16.", kBlack},
    {296, "                    Errors are < 7' in longitude and < 4' in latitude (depends on coordinates).", kBlack},
};

// The order sets the control names: "Exit" is Command2 here but Command3 on the output page. The
// first page has no "Prev. Page", so page 0 is never asked for.
constexpr HelpButton kInputButtons[] = {{PageTurn::kNext, 8, 81}, {PageTurn::kExit, 184, 73}};
constexpr HelpButton kOutputButtons[] = {
    {PageTurn::kNext, 8, 73}, {PageTurn::kPrevious, 88, 73}, {PageTurn::kExit, 168, 73}};
// The buttons keep their left edges from the output page, 88 and 168, so they stay put when the
// reader turns between the two. The last page has no "Next Page", since no page follows it.
constexpr HelpButton kSourceButtons[] = {{PageTurn::kPrevious, 88, 73}, {PageTurn::kExit, 168, 73}};

// Page n is element n - 1. A row too many does not compile, but a missing one would leave an
// element with null texts, so change kPageCount and the rows together.
constexpr HelpPageLayout kPages[HelpPages::kPageCount] = {
    {"frmHelp1", "HELP 1 - INPUT", QSize(598, 379), 585, kInputLines, 336, kInputButtons},
    {"frmHelp2", "HELP 2 - OUTPUT", QSize(582, 358), 569, kOutputLines, 320, kOutputButtons},
    {"frmHelp3", "HELP 3 - JUSTIFICATION", QSize(582, 358), 569, kSourceLines, 320, kSourceButtons},
};

// The caption of a button, with its access key.
const char* ButtonText(PageTurn turn) {
    switch (turn) {
        case PageTurn::kNext:
            return "&Next Page";
        case PageTurn::kPrevious:
            return "&Prev. Page";
        case PageTurn::kExit:
            return "&Exit";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is not handled.
    return "";
}

}  // namespace

HelpPage::HelpPage(int page, QWidget* owner) : QDialog(owner) {
    // Needs a page from 1 to kPageCount, as this index is not checked. HelpPages::page() looks the
    // number up with at() before it constructs a page.
    const HelpPageLayout& layout = kPages[page - 1];
    setObjectName(QString::fromLatin1(layout.name));
    setWindowTitle(QString::fromLatin1(layout.caption));
    setFixedSize(layout.inner);
    SetBackground(this, QColor(kPageBackground));
    setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));

    // Both counters restart for each page, so Label1 and Command1 occur on every page and are
    // unique only within one.
    int labelNumber = 0;
    for (const HelpLine& line : layout.lines) {
        // The lines contain degree signs and need decoding as UTF-8; the names, captions and
        // button texts are ASCII, for which Latin-1 is enough.
        QLabel* label = AddLabel(this, ++labelNumber, QString::fromUtf8(line.text),
                                 QRect(kLineLeft, line.top, layout.lineWidth, kLineHeight));
        SetTextColour(label, QColor(line.colour));
    }

    int buttonNumber = 0;
    for (const HelpButton& entry : layout.buttons) {
        auto* button = new QPushButton(QString::fromLatin1(ButtonText(entry.turn)), this);
        button->setObjectName(QStringLiteral("Command%1").arg(++buttonNumber));
        button->setGeometry(entry.left, layout.buttonTop, entry.width, kButtonHeight);
        // Only "Next Page" answers Enter; a page without it has no default.
        button->setAutoDefault(false);
        switch (entry.turn) {
            case PageTurn::kNext:
                button->setDefault(true);
                // The page hides itself first, so that two pages are not open at once. It does not
                // know its neighbour and only emits the request.
                connect(button, &QPushButton::clicked, this, [this] {
                    hide();
                    emit nextPageRequested();
                });
                break;
            case PageTurn::kPrevious:
                connect(button, &QPushButton::clicked, this, [this] {
                    hide();
                    emit previousPageRequested();
                });
                break;
            // Rejecting hides the dialog without asking for another page, so the help ends here.
            // The object remains and can be shown again.
            case PageTurn::kExit:
                // Esc rejects the page too, so "Exit" is its cancel button.
                connect(button, &QPushButton::clicked, this, &QDialog::reject);
                break;
        }
    }
}

// Makes no page yet. The owner becomes the parent of the pages made later, and Qt deletes them
// with it.
HelpPages::HelpPages(QWidget* owner) : owner_(owner) {}

// Shows the page without exec(), so the call returns at once and the page does not block the other
// windows.
void HelpPages::showPage(int page) { ShowWindow(this->page(page)); }

// "Next Page" and "Prev. Page" ask for the neighbours through page(), so a
// neighbour is made when it is first turned to.
HelpPage* HelpPages::page(int page) {
    // A reference to the stored pointer, so the assignment below fills pages_ itself. Page 1 gives
    // index 0; page 0 would wrap to a huge index, for which at() throws.
    HelpPage*& made = pages_.at(static_cast<std::size_t>(page - 1));
    if (made == nullptr) {
        made = new HelpPage(page, owner_);
        // The lambdas hold the page number by value: those of page 2 ask for 3 and 1. Using the
        // page as context ends the connections with it, but they also hold this object's address,
        // so it must live as long as the pages can be clicked.
        QObject::connect(made, &HelpPage::nextPageRequested, made, [this, page] { showPage(page + 1); });
        QObject::connect(made, &HelpPage::previousPageRequested, made, [this, page] { showPage(page - 1); });
    }
    // Turning, "Exit" and the close box only hide a page, so the pointer stays good for the next
    // call while the owner lives.
    return made;
}

}  // namespace orrivane
