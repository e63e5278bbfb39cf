<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
  <context>
    <name>MainForm</name>
    <message>
      <source>Setup</source>
      <comment>MainForm.Caption</comment>
      <translation>Einrichtung</translation>
    </message>
    <message>
      <source>&amp;Baud Multiplier</source>
      <comment>ClockHighlight.Title</comment>
      <translation>&amp;Baudraten-Multiplikator</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA1.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA2.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB1.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB2.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC1.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC2.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD1.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD2.Title</comment>
      <translation>&amp;Port-Abschluss</translation>
    </message>
    <message>
      <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200. 921,600 (8X UART clock) can be achieved by requesting this option through the factory.</source>
      <comment>ClockPanel.Lines</comment>
      <translation>Auf der Karte befindet sich ein Quarzoszillator. Er erlaubt Baudraten bis 115.200. 921.600 (8-facher UART-Takt) sind möglich, wenn diese Option beim Hersteller angefordert wird.</translation>
    </message>
    <message>
      <source>COMx</source>
      <comment>Label14.Caption</comment>
      <translation>COMx</translation>
    </message>
    <message>
      <source>X1</source>
      <comment>ClockBox.Items</comment>
      <translation>X1</translation>
    </message>
    <message>
      <source>X8</source>
      <comment>ClockBox.Items</comment>
      <translation>X8</translation>
    </message>
    <message>
      <source>A transmission line should be terminated at the receiving end in its characteristic impedance. Installing a jumper at the locations labeled LDxO (where x is the port letter) applies a 120 ohm load across the transmit/receive input/output for RS-485 operation. In RS-485 operations where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating impedance as described above.</source>
      <comment>TerminPanel.Lines</comment>
      <translation>Eine Übertragungsleitung sollte am empfangenden Ende mit ihrem Wellenwiderstand abgeschlossen werden. Ein Jumper (Steckbrücke) an den mit LDxO beschrifteten Stellen (x ist der Buchstabe des Ports) legt für den RS-485-Betrieb einen Abschlusswiderstand von 120 Ohm über den Sende-/Empfangs-Ein-/Ausgang. Im RS-485-Betrieb mit mehreren Teilnehmern sollten nur die RS-485-Ports an den beiden Enden des Netzes wie oben beschrieben einen Abschlusswiderstand haben.</translation>
    </message>
    <message>
      <source>LDxO</source>
      <comment>Label17.Caption</comment>
      <translation>LDxO</translation>
    </message>
    <message>
      <source>LDxI</source>
      <comment>Label18.Caption</comment>
      <translation>LDxI</translation>
    </message>
    <message>
      <source>Terminate Neither</source>
      <comment>LDBox.Items</comment>
      <translation>Kein Abschluss</translation>
    </message>
    <message>
      <source>Terminate Tx</source>
      <comment>LDBox.Items</comment>
      <translation>Abschluss Tx</translation>
    </message>
    <message>
      <source>Terminate Rx</source>
      <comment>LDBox.Items</comment>
      <translation>Abschluss Rx</translation>
    </message>
    <message>
      <source>Terminate Both</source>
      <comment>LDBox.Items</comment>
      <translation>Abschluss beidseitig</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>&amp;Datei</translation>
    </message>
    <message>
      <source>&amp;Exit</source>
      <comment>Exit2.Caption</comment>
      <translation>&amp;Beenden</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>&amp;Hilfe</translation>
    </message>
    <message>
      <source>H&amp;ow to use this program</source>
      <comment>Howtousethisprogram1.Caption</comment>
      <translation>&amp;Bedienung dieses Programms</translation>
    </message>
    <message>
      <source>&amp;Technical Support</source>
      <comment>TechnicalSupport1.Caption</comment>
      <translation>&amp;Technische Unterstützung</translation>
    </message>
    <message>
      <source>between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>SetSup.CallHow</comment>
      <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter (555) 555-0147</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>usage: %1 [--help | --version | --sheet FILE.pdf]</source>
      <translation>Aufruf: %1 [--help | --version | --sheet DATEI.pdf]</translation>
    </message>
    <message>
      <source>%1: shows the KORVEL VELUM-4 serial card (four RS-422/RS-485 ports, PCI)
with its jumper blocks marked, and explains each jumper setting. Start it from a
desktop session without options.

  -h, --help              show this text and exit
  -v, --version           show the name and version and exit
  --sheet FILE.pdf        write the bench sheet (every setting with its jumpers,
                          to tick off as you set them) as a PDF file and exit;
                          needs no display

Starting it again while it runs brings the running guide to the front.

Report problems to %2.
</source>
      <translation>%1: zeigt die serielle Karte KORVEL VELUM-4 (vier RS-422/RS-485-Ports, PCI)
mit ihren markierten Jumper-Feldern und erklärt jede Jumper-Einstellung. Starten
Sie es ohne Optionen aus einer Desktop-Sitzung.

  -h, --help              diesen Text zeigen und beenden
  -v, --version           Namen und Version zeigen und beenden
  --sheet DATEI.pdf       das Arbeitsblatt (jede Einstellung mit ihren Jumpern,
                          zum Abhaken beim Setzen) als PDF-Datei schreiben und
                          beenden; braucht keine Anzeige

Ein erneuter Start, während es läuft, holt die laufende Anleitung nach vorn.

Probleme bitte an %2 melden.
</translation>
    </message>
    <message>
      <source>--sheet needs the name of the PDF file to write</source>
      <translation>--sheet braucht den Namen der PDF-Datei, die geschrieben werden soll</translation>
    </message>
    <message>
      <source>unknown argument '%1'</source>
      <translation>unbekanntes Argument „%1“</translation>
    </message>
  </context>
  <context>
    <name>TMainForm</name>
    <message>
      <source>&amp;About</source>
      <translation>Ü&amp;ber</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>Über %1</translation>
    </message>
    <message>
      <source>Guides you through the jumper settings of the %1 %2 serial card.</source>
      <translation>Führt Sie durch die Jumper-Einstellungen der seriellen Karte %1 %2.</translation>
    </message>
    <message>
      <source>Released under the MIT licence.</source>
      <translation>Veröffentlicht unter der MIT-Lizenz.</translation>
    </message>
    <message>
      <source>Made by %1.</source>
      <translation>Hergestellt von %1.</translation>
    </message>
    <message>
      <source>%1 settings</source>
      <translation>%1-Einstellungen</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Drucken...</translation>
    </message>
    <message>
      <source>Export Sheet as P&amp;DF...</source>
      <translation>Blatt als &amp;PDF exportieren...</translation>
    </message>
    <message>
      <source>The sheet cannot be printed: %1</source>
      <translation>Das Blatt kann nicht gedruckt werden: %1</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Drucken</translation>
    </message>
    <message>
      <source>Export Sheet as PDF</source>
      <translation>Blatt als PDF exportieren</translation>
    </message>
    <message>
      <source>The sheet cannot be written to %1: %2</source>
      <translation>Das Blatt kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
  </context>
  <context>
    <name>WriteSheetPdf</name>
    <message>
      <source>cannot write the sheet to '%1': %2</source>
      <translation>das Blatt kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
  </context>
  <context>
    <name>TApplication</name>
    <message>
      <source>Setup</source>
      <translation>Einrichtung</translation>
    </message>
    <message>
      <source>The main window's stored layout</source>
      <translation>Das gespeicherte Layout des Hauptfensters</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>Unbekannter Fehler</translation>
    </message>
    <message>
      <source>%1 cannot be loaded: %2</source>
      <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
  </context>
  <context>
    <name>TBoardHighlight</name>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Opens the %1 window</source>
      <translation>Öffnet das Fenster %1</translation>
    </message>
  </context>
  <context>
    <name>THighlightType</name>
    <message>
      <source>&amp;Options</source>
      <translation>&amp;Optionen</translation>
    </message>
    <message>
      <source>Blue</source>
      <translation>Blauer</translation>
    </message>
    <message>
      <source>information on standard and optional features</source>
      <translation>Informationen zu Standard- und Zusatzfunktionen</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>&amp;Einstellungen</translation>
    </message>
    <message>
      <source>Yellow</source>
      <translation>Gelber</translation>
    </message>
    <message>
      <source>jumpers and switches to set</source>
      <translation>zu setzende Jumper und Schalter</translation>
    </message>
    <message>
      <source>&amp;Calibration</source>
      <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
      <source>Red</source>
      <translation>Roter</translation>
    </message>
    <message>
      <source>calibration, run with the card installed</source>
      <translation>Kalibrierung, bei eingebauter Karte auszuführen</translation>
    </message>
  </context>
  <context>
    <name>TPopupForm</name>
    <message>
      <source>Previous</source>
      <translation>Zurück</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Weiter</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Fertig</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>Über %1</translation>
    </message>
  </context>
  <context>
    <name>TJumperBase</name>
    <message>
      <source>%1, %2</source>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Jumper</source>
      <translation>Jumper</translation>
    </message>
    <message>
      <source>%1 jumper</source>
      <translation>Jumper %1</translation>
    </message>
    <message>
      <source>no shunt</source>
      <translation>keine Jumper-Brücke</translation>
    </message>
    <message>
      <source>shunt on left pair</source>
      <translation>Jumper-Brücke auf dem linken Paar</translation>
    </message>
    <message>
      <source>shunt on right pair</source>
      <translation>Jumper-Brücke auf dem rechten Paar</translation>
    </message>
    <message>
      <source>shunt on upper pair</source>
      <translation>Jumper-Brücke auf dem oberen Paar</translation>
    </message>
    <message>
      <source>shunt on lower pair</source>
      <translation>Jumper-Brücke auf dem unteren Paar</translation>
    </message>
    <message>
      <source>closed</source>
      <translation>geschlossen</translation>
    </message>
    <message>
      <source>open</source>
      <translation>offen</translation>
    </message>
  </context>
  <context>
    <name>TBenchSheet</name>
    <message>
      <source>pin 1 on the left</source>
      <translation>Pin 1 links</translation>
    </message>
    <message>
      <source>pin 1 at the top</source>
      <translation>Pin 1 oben</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Page %1</source>
      <translation>Seite %1</translation>
    </message>
    <message>
      <source>Colours of the circles</source>
      <translation>Farben der Kreise</translation>
    </message>
    <message>
      <source>%1 circle: %2 (the %3 menu)</source>
      <translation>%1 Kreis: %2 (Menü %3)</translation>
    </message>
    <message>
      <source>The jumper drawings</source>
      <translation>Die Jumper-Zeichnungen</translation>
    </message>
    <message>
      <source>Dark red bar: the shunt (the small plug) on the pins it covers. Pins without it are open; a two-pin jumper with it is installed (closed).</source>
      <translation>Dunkelroter Balken: die Jumper-Brücke (der kleine Stecker) auf den Pins, die sie bedeckt. Pins ohne sie sind offen; ein zweipoliger Jumper mit ihr ist gesteckt (geschlossen).</translation>
    </message>
    <message>
      <source>1 marks pin 1 of a three-pin jumper, as on the card: the drawing stands upright, so its upper pair is pins 1 and 2, and its lower pair pins 2 and 3, wherever the block lies on the card.</source>
      <translation>1 kennzeichnet Pin 1 eines dreipoligen Jumpers, wie auf der Karte: Die Zeichnung steht aufrecht, ihr oberes Paar sind also die Pins 1 und 2 und ihr unteres Paar die Pins 2 und 3, wie auch immer der Block auf der Karte liegt.</translation>
    </message>
    <message>
      <source>This card</source>
      <translation>Diese Karte</translation>
    </message>
    <message>
      <source>Serial number</source>
      <translation>Seriennummer</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>Datum</translation>
    </message>
    <message>
      <source>Set by</source>
      <translation>Eingestellt von</translation>
    </message>
    <message>
      <source>Set each jumper as its table shows and tick the box when it is done.</source>
      <translation>Setzen Sie jeden Jumper wie in seiner Tabelle gezeigt und haken Sie das Kästchen ab, wenn es erledigt ist.</translation>
    </message>
    <message>
      <source>Option</source>
      <translation>Option</translation>
    </message>
    <message>
      <source>Jumpers</source>
      <translation>Jumper</translation>
    </message>
    <message>
      <source>In the guide</source>
      <translation>In der Anleitung</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Erledigt</translation>
    </message>
    <message>
      <source>Tick the option set on each %1:</source>
      <translation>Die gesetzte Option für jeden %1 abhaken:</translation>
    </message>
    <message>
      <source>%1 (continued)</source>
      <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
      <source>chosen now</source>
      <translation>jetzt gewählt</translation>
    </message>
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
      <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder unter einer anderen Basisadresse eingebaut.</translation>
    </message>
    <message>
      <source>Total A/D failure</source>
      <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
      <source>Channel %1</source>
      <translation>Kanal %1</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>Start</translation>
    </message>
    <message>
      <source> Series</source>
      <translation>-Serie</translation>
    </message>
    <message>
      <source>%1 %2%3 Settings Program</source>
      <translation>%1 %2%3 – Einstellungsprogramm</translation>
    </message>
    <message>
      <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
      <translation>Dieses Programm hilft Ihnen, die Options-Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
      <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
      <translation>{\cf1\fs24\b Gelbe Kreise} informieren über das Einstellen von Jumpern und Schaltern.</translation>
    </message>
    <message>
      <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
      <translation>{\cf2\fs24\b Blaue Kreise} dienen nur der Information. Sie informieren über Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
      <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
      <translation>{\cf3\fs24\b Rote Kreise} behandeln die Kalibrierung und Einstellungen, für die das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte eingebaut ist. Wiederholen Sie die {\cf1 Einstellungskreise} (mit denselben Einstellungen), um dieses Programm zu konfigurieren, und führen Sie dann die {\cf3 Kalibrierungskreise} aus.</translation>
    </message>
    <message>
      <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
      <translation>Fahren Sie mit der Maus über die markierten Kreise, um Fenster zu {\cf1 Einstellungen}, {\cf2 Funktionen} und {\cf3 Kalibrierung} zu sehen. Klicken Sie auf einen Kreis, damit sein Fenster geöffnet bleibt. Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
      <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
      <translation>{\fs32\b Hinweis:} Setzen Sie die Jumper für jede Optionsgruppe \emdash  die Einstellungen sind für jeden Port gleich; dieses Programm zeigt die Einstellung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
      <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
      <translation>Eine Liste der eingebauten %1-Karten zeigt "%2" im Menü Datei.</translation>
    </message>
    <message>
      <source>Display %1 Cards Installed</source>
      <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
    <message>
      <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
      <translation>Es gibt mehrere Wege zu technischer Unterstützung. Der erste und schnellste ist ein Blick in die betreffenden Abschnitte des Handbuchs. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht bereit, sie zu leisten. Sie können uns %2 zu allen Fragen rund um das Produkt anrufen.</translation>
    </message>
    <message>
      <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
      <translation>Damit wir Ihnen so gut und schnell wie möglich helfen können, bitten wir Sie, beim Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 sowie die Software-Master-CD bereitzuhalten.</translation>
    </message>
    <message>
      <source>%1%2 Settings Program</source>
      <translation>%1%2 – Einstellungsprogramm</translation>
    </message>
    <message>
      <source>No %1 Series Card Found</source>
      <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
      <source>No %1 Found</source>
      <translation>Keine %1 gefunden</translation>
    </message>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>So verwenden Sie dieses Programm</translation>
    </message>
    <message>
      <source>Listing the installed cards failed: %1</source>
      <translation>Die eingebauten Karten konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
      <source>unknown error</source>
      <translation>unbekannter Fehler</translation>
    </message>
    <message>
      <source>(%1 more card reported by the driver, not listed)</source>
      <translation>(%1 weitere Karte vom Treiber gemeldet, nicht aufgeführt)</translation>
    </message>
    <message>
      <source>(%1 more cards reported by the driver, not listed)</source>
      <translation>(%1 weitere Karten vom Treiber gemeldet, nicht aufgeführt)</translation>
    </message>
    <message>
      <source>%1 Cards installed</source>
      <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>No Card Found</source>
      <translation>Keine Karte gefunden</translation>
    </message>
    <message>
      <source>%1 %2%3 card</source>
      <translation>Karte %1 %2%3</translation>
    </message>
    <message>
      <source>Technical Support</source>
      <translation>Technische Unterstützung</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>So erhalten Sie technische Unterstützung</translation>
    </message>
  </context>
  <context>
    <name>TFileReplacement</name>
    <message>
      <source>it is a symbolic link, which is not followed; only a regular file is replaced</source>
      <translation>es ist ein symbolischer Link, dem nicht gefolgt wird; ersetzt wird nur eine reguläre Datei</translation>
    </message>
    <message>
      <source>it is a folder</source>
      <translation>es ist ein Ordner</translation>
    </message>
    <message>
      <source>it is not a regular file</source>
      <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
      <source>its folder takes no new files</source>
      <translation>sein Ordner nimmt keine neuen Dateien auf</translation>
    </message>
    <message>
      <source>cannot make a file in its folder: %1</source>
      <translation>in seinem Ordner kann keine Datei angelegt werden: %1</translation>
    </message>
    <message>
      <source>written, but its folder could not be synced: %1</source>
      <translation>geschrieben, aber sein Ordner konnte nicht synchronisiert werden: %1</translation>
    </message>
  </context>
  <context>
    <name>TSheetPrinter</name>
    <message>
      <source>PDF documents (*.pdf)</source>
      <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
      <source>the PDF could not be started</source>
      <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
      <source>the PDF could not be finished</source>
      <translation>das PDF konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
      <source>Print %1</source>
      <translation>%1 drucken</translation>
    </message>
  </context>
  <context>
    <name>ProgramIdentity</name>
    <message>
      <source>VELUM-4 Setup Guide</source>
      <comment>DisplayName</comment>
      <translation>VELUM-4 Einrichtungsanleitung</translation>
    </message>
    <message>
      <source>KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>Support</comment>
      <translation>den technischen Support von KORVEL, zwischen 8 und 17 Uhr pazifischer Zeit unter (555) 555-0147,</translation>
    </message>
  </context>
</TS>
