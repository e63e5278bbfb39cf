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
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>So verwenden Sie dieses Programm</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>So erhalten Sie technische Unterstützung</translation>
    </message>
  </context>
</TS>
