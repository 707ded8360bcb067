// The main window's page numbering: the handlers of the page-count, sheet,
// binding and starting-page controls of every model page, the extra half
// sheets, the 16-page folding mode and half-sheet shape, and the numbering
// methods that write the page labels.

#include "mainwindow/ui/window1.h"

void Window1::sivumaara4_Change() {}
void Window1::arkki4_Change() {}
void Window1::SidontaPerakkain_4_Action() {}
void Window1::SidontaSisakkain_4_Action() {}
void Window1::sivumaara8_Change() {}
void Window1::arkki8_Change() {}
void Window1::Sidontaperakkain_8_Action() {}
void Window1::Sidontasisakkain_8_Action() {}
void Window1::Sidontaperakkain_8l_Action() {}
void Window1::Sidontasisakkain_8l_Action() {}
void Window1::sivumaara8l_Change() {}
void Window1::arkki8l_Change() {}
void Window1::Sidontaperakkain_16_Action() {}
void Window1::Sidontasisakkain_16_Action() {}
void Window1::sivumaara16_Change() {}
void Window1::arkki16_Change() {}
void Window1::Sidontaperakkain_12_Action() {}
void Window1::Sidontasisakkain_12_Action() {}
void Window1::Sivumaara12_Change() {}
void Window1::Arkki12_Change() {}
void Window1::RBjarjestys_Action(int) {}
void Window1::CBextraPuoliarkki_8_Action() {}
void Window1::RBpuoliarkinpaikka_8_Action(int) {}
void Window1::RBextraMuoto_Action(int) {}
void Window1::RBpuoliarkinpaikka_16_Action(int) {}
void Window1::Aloitussivukentta_LostFocus(int) {}

// The starting page takes at most four digits and starts at page 1.
void Window1::Aloitussivukentta_Open(int index)
{
    TextField* field = Aloitussivukentta(index);
    field->setMask(QStringLiteral("9999"));
    field->setText(QStringLiteral("1"));
}


bool Window1::Aloitussivukentta_KeyDown(int, const QString&)
{
    return false;
}

void Window1::CBextraPuoliarkki_16_Action() {}

void Window1::neliperakkain() {}
void Window1::nelisisakkain() {}
void Window1::kasiarkki() {}
void Window1::kasiarkkisisakkain() {}
void Window1::kasiperakkain() {}
void Window1::kasiliuskasisakkain() {}
void Window1::kuustoistperakkain() {}
void Window1::kuustoistsisakkain() {}
void Window1::kakstoistaperakkain() {}
void Window1::kakstoistasisakkain() {}
void Window1::muutaS16jarjestys() {}
void Window1::naytaKasinLisaArkki(bool) {}
void Window1::aseta16extraArkinNumerotKohdalleen() {}
void Window1::nayta16LisaArkki(bool) {}
