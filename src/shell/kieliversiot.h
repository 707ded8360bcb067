/*
 * Declares the program's localized texts from one X-macro list that is expanded three times.
 * Below, it declares one accessor per entry. In kieliversiot.cpp, it defines each accessor as a
 * call to localized::lookup with owner "kieliversiot" and the entry's stringized name, and it
 * builds the constants() table of name and default pairs. Adding, removing or reordering an entry
 * therefore changes the functions and the table together, and table order is list order. The
 * accessors share no state: each read goes through lookup anew, using the installed translators
 * for the user's language or a freshly loaded file for a named one.
 */
#pragma once

#include <QString>

// The program's localized text constants. Each is looked up, at every read,
// under its key ("kieliversiot.kTab16") in the language asked for (empty: the
// user's language) and falls back to its stored default.
#define PLEXIVA_KIELIVERSIOT(X)                                                                                    \
    X(kIkkunaPlexiva, "Plexiva")                                                                                   \
    X(kTekstiValitseTabeistaSivurakenne, "Sheet composition")                                                      \
    X(kTekstiValitseValikostaSivumaara,                                                                            \
        "Choose the amount of pages and a particular sheet from the menus and the binding with the radio buttons.") \
    X(kTab4, "4 pages")                                                                                            \
    X(kTab8, "8 pages")                                                                                            \
    X(kTab8L, "8 pages strip")                                                                                     \
    X(kTab12, "12 pages")                                                                                          \
    X(kTab16, "16 pages")                                                                                          \
    X(kTekstiSivumaara, "Number of pages")                                                                         \
    X(kTekstiArkinnumero, "Sheet #")                                                                               \
    X(kRBArkitPerakkain, "Perfect bound (One after another)")                                                      \
    X(kRBArkitSisakkain, "Saddle stiched (Inside each other)")                                                     \
    X(kGBSidontatapa, "Binding")                                                                                   \
    X(kMenuAbout, "About Plexiva...")                                                                              \
    X(kMenuArkisto, "File")                                                                                        \
    X(kMenuLopeta, "Quit")                                                                                         \
    X(kMenuMuokkaus, "Edit")                                                                                       \
    X(kMenuPeru, "Undo")                                                                                           \
    X(kMenuLeikkaa, "Cut")                                                                                         \
    X(kMenuKopioi, "Copy")                                                                                         \
    X(kMenuSijoita, "Paste")                                                                                       \
    X(kMenuTyhjenna, "Clear")                                                                                      \
    X(kTekstiPriima, "Felt side")                                                                                  \
    X(kTekstiSekunda, "Wire side")                                                                                 \
    X(kMenuTulosta, "Print...")                                                                                    \
    X(kArkinkokoValikko, "Sheet size")                                                                             \
    X(kArkinMarginaalit, "Sheet margins")                                                                          \
    X(kArkinYlareuna, "Top")                                                                                       \
    X(kArkinAlareuna, "Bottom")                                                                                    \
    X(kArkinPitkaVasen, "Left (long)")                                                                             \
    X(kArkinPitkaOikea, "Right (long)")                                                                            \
    X(kmitat, "Unit")                                                                                              \
    X(kIkkunaOmatArkkikoot, "Custom Sheet Sizes")                                                                  \
    X(kOmatLeveys, "Width")                                                                                        \
    X(kOmatKorkeus, "Height")                                                                                      \
    X(kOmatNimi, "Name")                                                                                           \
    X(kOmatLisaa, "Add")                                                                                           \
    X(kOmatPainikePoista, "Remove")                                                                                \
    X(kSuurinSivukoko, "Maximum Page Size")                                                                        \
    X(kIkkunatAsetukset, "Preferences")                                                                            \
    X(kPuoltenNimet, "How to call the sides?")                                                                     \
    X(kPuoltenNimetVanha, "Felt Side / Wire Side")                                                                 \
    X(kPuoltenNimetLooginen, "Front / Back")                                                                       \
    X(kPuoltenNimetHPL, "A / B")                                                                                   \
    X(kMuistaPagePanelArvot, "Remember Page marginals and Page numbers")                                           \
    X(kTekstiPriimaB, "Front")                                                                                     \
    X(kTekstiSekundaB, "Back")                                                                                     \
    X(kTekstiPriimaC, "A")                                                                                         \
    X(kTekstiSekundaC, "B")                                                                                        \
    X(kSidontamallit, "Folding mode")                                                                              \
    X(kSidontamalliA, "Low page lip")                                                                              \
    X(kSidontamalliB, "High page lip")                                                                             \
    X(kMenuPageSetup, "Page Setup...")                                                                             \
    X(kMenuPreferenssi, "Preferences...")                                                                          \
    X(kPainikeSulje, "Close")                                                                                      \
    X(kPainikeKumoa, "Cancel")                                                                                     \
    X(kExtraPuoliarkki, "Extra Half Sheet")                                                                        \
    X(kKansiArkki, "Cover")                                                                                        \
    X(kEkaArkki, "First")                                                                                          \
    X(kArkkiSisimmaisena, "Inside Sheet")                                                                          \
    X(kVikaArkki, "Last")                                                                                          \
    X(kMenuSulje, "Close")                                                                                         \
    X(kPainikeNayta, "Show")                                                                                       \
    X(kAloitussivunumero, "Starting Page #")                                                                       \
    X(kInsideSheet, "Inside Sheet")                                                                                \
    X(kWork_and_turn, "Work and turn")                                                                             \
    X(kWork_and_tumble, "Work and tumble")                                                                         \
    X(kMenuOhje, "Help")                                                                                           \
    X(kMenuVieraileSivulla, "Web sivuillemme")                                                                     \
    X(Ikkunamenuteksti, "Window")                                                                                  \
    X(LocalResurssiKansio, "en.lproj")                                                                             \
    X(LocalReadMeTiedosto, "Plexiva readme.rtf")                                                                   \
    X(kMenuPienenna, "Minimize")                                                                                   \
    X(kMenuTuoKaikkiEteen, "Bring All to Front")                                                                   \
    X(kMenuZoomaa, "Zoom")                                                                                         \
    X(kMenuUusi, "New")                                                                                            \
    X(kMenuLueMInut, "Read Me")                                                                                    \
    X(kMenuValitseKaikki, "Select All")

namespace localized {

// Looks a text up under "owner.name" in the given language (empty: the
// user's current language) and returns the stored default when the
// application's translations hold nothing for it. Nothing is cached.
QString lookup(const char* owner, const char* name, const char* defaultText, const QString& language = QString());

// One row of the table kieliversiot::constants() returns; the table is built from the same list as
// the accessors, so row k holds entry k. Both pointers come from string literals, the stringized
// name and the default, so they live for the whole program and the row owns nothing. Passing them
// to localized::lookup with owner "kieliversiot" gives the same text as calling the accessor of
// that name, so the row {"kTab16", "16 pages"} yields what kTab16() yields.
struct TextConstant {
    // The entry's identifier exactly as written in the list, which is the key lookup searches for.
    // In the user's language it goes to QCoreApplication::translate as the source text, so a
    // translation equal to the name counts as none and the default wins. For a named language it
    // is searched in ":/i18n/plexiva_<language>.qm", loaded into a new QTranslator.
    const char* name;
    // The text returned whenever lookup finds nothing, including an empty translation or a named
    // language whose file is missing or fails to load. It is read as UTF-8, so a default may hold
    // non-ASCII characters. Several entries share a default, such as "Close" and "Inside Sheet",
    // yet they stay separate keys that can translate differently.
    const char* defaultText;
};

} // namespace localized

namespace kieliversiot {

// Each entry becomes a function, not a variable: kTab16 turns into QString kTab16(const QString&
// language = QString()), whose empty default asks for the user's language. The default argument is
// given only here; the definitions in the .cpp take the parameter plainly. Because lookup caches
// nothing, every call repeats the search, and each call that names a language constructs a
// translator and loads that language's file again.
#define PLEXIVA_DECLARE_TEXT(name, text) QString name(const QString& language = QString());
// Every name in the list must be a distinct identifier that clashes with nothing else in namespace
// kieliversiot, constants included. Each expansion, here and in the .cpp, creates a declaration or
// definition under that name, so a name listed twice would define the same function twice.
PLEXIVA_KIELIVERSIOT(PLEXIVA_DECLARE_TEXT)
#undef PLEXIVA_DECLARE_TEXT

// Every constant of the module, in its order.
const localized::TextConstant* constants(int* count);

} // namespace kieliversiot
