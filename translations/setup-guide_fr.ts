<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
  <context>
    <name>MainForm</name>
    <message>
      <source>Setup</source>
      <comment>MainForm.Caption</comment>
      <translation>Configuration</translation>
    </message>
    <message>
      <source>&amp;Baud Multiplier</source>
      <comment>ClockHighlight.Title</comment>
      <translation>&amp;Multiplicateur de débit en bauds</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA1.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightA2.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB1.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightB2.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC1.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightC2.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD1.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>&amp;Port Termination</source>
      <comment>TermHighlightD2.Title</comment>
      <translation>Terminaison du &amp;port</translation>
    </message>
    <message>
      <source>A crystal oscillator is located on the card. This oscillator permits selection of baud rates up to 115,200. 921,600 (8X UART clock) can be achieved by requesting this option through the factory.</source>
      <comment>ClockPanel.Lines</comment>
      <translation>La carte porte un oscillateur à quartz. Il permet de choisir des débits en bauds jusqu'à 115 200. 921 600 (horloge UART ×8) est possible en demandant cette option à l'usine.</translation>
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
      <translation>Une ligne de transmission doit être terminée à l'extrémité réceptrice par son impédance caractéristique. Poser un cavalier aux emplacements marqués LDxO (x étant la lettre du port) place une résistance de terminaison de 120 ohms sur l'entrée/sortie d'émission/réception pour le fonctionnement en RS-485. En RS-485 avec plusieurs terminaux, seuls les ports RS-485 situés à chaque extrémité du réseau doivent avoir une résistance de terminaison comme décrit ci-dessus.</translation>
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
      <translation>Aucune terminaison</translation>
    </message>
    <message>
      <source>Terminate Tx</source>
      <comment>LDBox.Items</comment>
      <translation>Terminaison Tx</translation>
    </message>
    <message>
      <source>Terminate Rx</source>
      <comment>LDBox.Items</comment>
      <translation>Terminaison Rx</translation>
    </message>
    <message>
      <source>Terminate Both</source>
      <comment>LDBox.Items</comment>
      <translation>Terminaison Tx et Rx</translation>
    </message>
    <message>
      <source>&amp;File</source>
      <comment>File1.Caption</comment>
      <translation>&amp;Fichier</translation>
    </message>
    <message>
      <source>&amp;Exit</source>
      <comment>Exit2.Caption</comment>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>&amp;Help</source>
      <comment>Help1.Caption</comment>
      <translation>&amp;Aide</translation>
    </message>
    <message>
      <source>H&amp;ow to use this program</source>
      <comment>Howtousethisprogram1.Caption</comment>
      <translation>&amp;Utilisation de ce programme</translation>
    </message>
    <message>
      <source>&amp;Technical Support</source>
      <comment>TechnicalSupport1.Caption</comment>
      <translation>&amp;Assistance technique</translation>
    </message>
    <message>
      <source>between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>SetSup.CallHow</comment>
      <translation>entre 8 h et 17 h, heure du Pacifique, au (555) 555-0147</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>usage: %1 [--help | --version | --sheet FILE.pdf]</source>
      <translation>utilisation : %1 [--help | --version | --sheet FICHIER.pdf]</translation>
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
      <translation>%1 : montre la carte série KORVEL VELUM-4 (quatre ports RS-422/RS-485, PCI)
avec ses blocs de cavaliers repérés, et explique chaque réglage de cavalier.
Lancez-le sans option depuis une session de bureau.

  -h, --help              afficher ce texte et quitter
  -v, --version           afficher le nom et la version et quitter
  --sheet FICHIER.pdf     écrire la fiche d'atelier (chaque réglage avec ses
                          cavaliers, à cocher au fur et à mesure) en PDF et
                          quitter ; ne demande pas d'affichage

Le relancer pendant qu'il tourne ramène le guide ouvert au premier plan.

Signalez les problèmes à %2.
</translation>
    </message>
    <message>
      <source>--sheet needs the name of the PDF file to write</source>
      <translation>--sheet demande le nom du fichier PDF à écrire</translation>
    </message>
    <message>
      <source>unknown argument '%1'</source>
      <translation>argument inconnu « %1 »</translation>
    </message>
  </context>
  <context>
    <name>TMainForm</name>
    <message>
      <source>&amp;About</source>
      <translation>À &amp;propos</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>À propos de %1</translation>
    </message>
    <message>
      <source>Guides you through the jumper settings of the %1 %2 serial card.</source>
      <translation>Vous guide dans le réglage des cavaliers de la carte série %1 %2.</translation>
    </message>
    <message>
      <source>Released under the MIT licence.</source>
      <translation>Publié sous licence MIT.</translation>
    </message>
    <message>
      <source>Made by %1.</source>
      <translation>Fabriqué par %1.</translation>
    </message>
    <message>
      <source>%1 settings</source>
      <translation>Réglages %1</translation>
    </message>
    <message>
      <source>&amp;Print...</source>
      <translation>&amp;Imprimer...</translation>
    </message>
    <message>
      <source>Export Sheet as P&amp;DF...</source>
      <translation>Exporter la fiche en P&amp;DF...</translation>
    </message>
    <message>
      <source>The sheet cannot be printed: %1</source>
      <translation>La fiche ne peut pas être imprimée : %1</translation>
    </message>
    <message>
      <source>Print</source>
      <translation>Imprimer</translation>
    </message>
    <message>
      <source>Export Sheet as PDF</source>
      <translation>Exporter la fiche en PDF</translation>
    </message>
    <message>
      <source>The sheet cannot be written to %1: %2</source>
      <translation>La fiche ne peut pas être écrite dans %1 : %2</translation>
    </message>
  </context>
  <context>
    <name>WriteSheetPdf</name>
    <message>
      <source>cannot write the sheet to '%1': %2</source>
      <translation>impossible d’écrire la fiche dans « %1 » : %2</translation>
    </message>
  </context>
  <context>
    <name>TApplication</name>
    <message>
      <source>Setup</source>
      <translation>Configuration</translation>
    </message>
    <message>
      <source>The main window's stored layout</source>
      <translation>La mise en page enregistrée de la fenêtre principale</translation>
    </message>
    <message>
      <source>Unknown error</source>
      <translation>Erreur inconnue</translation>
    </message>
    <message>
      <source>%1 cannot be loaded: %2</source>
      <translation>%1 ne peut pas être chargée : %2</translation>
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
      <translation>Ouvre la fenêtre %1</translation>
    </message>
  </context>
  <context>
    <name>THighlightType</name>
    <message>
      <source>&amp;Options</source>
      <translation>&amp;Options</translation>
    </message>
    <message>
      <source>Blue</source>
      <translation>bleu</translation>
    </message>
    <message>
      <source>information on standard and optional features</source>
      <translation>informations sur les fonctions standard et optionnelles</translation>
    </message>
    <message>
      <source>&amp;Settings</source>
      <translation>&amp;Réglages</translation>
    </message>
    <message>
      <source>Yellow</source>
      <translation>jaune</translation>
    </message>
    <message>
      <source>jumpers and switches to set</source>
      <translation>cavaliers et commutateurs à régler</translation>
    </message>
    <message>
      <source>&amp;Calibration</source>
      <translation>&amp;Étalonnage</translation>
    </message>
    <message>
      <source>Red</source>
      <translation>rouge</translation>
    </message>
    <message>
      <source>calibration, run with the card installed</source>
      <translation>étalonnage, à faire avec la carte installée</translation>
    </message>
  </context>
  <context>
    <name>TPopupForm</name>
    <message>
      <source>Previous</source>
      <translation>Précédent</translation>
    </message>
    <message>
      <source>Next</source>
      <translation>Suivant</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Terminé</translation>
    </message>
    <message>
      <source>About %1</source>
      <translation>À propos de %1</translation>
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
      <translation>Cavalier</translation>
    </message>
    <message>
      <source>%1 jumper</source>
      <translation>Cavalier %1</translation>
    </message>
    <message>
      <source>no shunt</source>
      <translation>pas de shunt (cavalier)</translation>
    </message>
    <message>
      <source>shunt on left pair</source>
      <translation>shunt sur la paire de gauche</translation>
    </message>
    <message>
      <source>shunt on right pair</source>
      <translation>shunt sur la paire de droite</translation>
    </message>
    <message>
      <source>shunt on upper pair</source>
      <translation>shunt sur la paire du haut</translation>
    </message>
    <message>
      <source>shunt on lower pair</source>
      <translation>shunt sur la paire du bas</translation>
    </message>
    <message>
      <source>closed</source>
      <translation>fermé</translation>
    </message>
    <message>
      <source>open</source>
      <translation>ouvert</translation>
    </message>
  </context>
  <context>
    <name>TBenchSheet</name>
    <message>
      <source>pin 1 on the left</source>
      <translation>broche 1 à gauche</translation>
    </message>
    <message>
      <source>pin 1 at the top</source>
      <translation>broche 1 en haut</translation>
    </message>
    <message>
      <source>%1, %2</source>
      <comment>setting, place</comment>
      <translation>%1, %2</translation>
    </message>
    <message>
      <source>Page %1</source>
      <translation>Page %1</translation>
    </message>
    <message>
      <source>Colours of the circles</source>
      <translation>Couleurs des cercles</translation>
    </message>
    <message>
      <source>%1 circle: %2 (the %3 menu)</source>
      <translation>Cercle %1 : %2 (menu %3)</translation>
    </message>
    <message>
      <source>The jumper drawings</source>
      <translation>Les dessins des cavaliers</translation>
    </message>
    <message>
      <source>Dark red bar: the shunt (the small plug) on the pins it covers. Pins without it are open; a two-pin jumper with it is installed (closed).</source>
      <translation>Barre rouge foncé : le shunt (le petit cavalier) sur les broches qu'il couvre. Les broches sans shunt sont ouvertes ; un cavalier à deux broches qui le porte est posé (fermé).</translation>
    </message>
    <message>
      <source>1 marks pin 1 of a three-pin jumper, as on the card: the drawing stands upright, so its upper pair is pins 1 and 2, and its lower pair pins 2 and 3, wherever the block lies on the card.</source>
      <translation>1 marque la broche 1 d'un cavalier à trois broches, comme sur la carte : le dessin est vertical, sa paire du haut est donc les broches 1 et 2, et sa paire du bas les broches 2 et 3, quelle que soit la position du bloc sur la carte.</translation>
    </message>
    <message>
      <source>This card</source>
      <translation>Cette carte</translation>
    </message>
    <message>
      <source>Serial number</source>
      <translation>Numéro de série</translation>
    </message>
    <message>
      <source>Date</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>Set by</source>
      <translation>Réglée par</translation>
    </message>
    <message>
      <source>Set each jumper as its table shows and tick the box when it is done.</source>
      <translation>Réglez chaque cavalier comme l'indique son tableau et cochez la case une fois fait.</translation>
    </message>
    <message>
      <source>Option</source>
      <translation>Option</translation>
    </message>
    <message>
      <source>Jumpers</source>
      <translation>Cavaliers</translation>
    </message>
    <message>
      <source>In the guide</source>
      <translation>Dans le guide</translation>
    </message>
    <message>
      <source>Done</source>
      <translation>Fait</translation>
    </message>
    <message>
      <source>Tick the option set on each %1:</source>
      <translation>Cochez l'option réglée sur chaque %1 :</translation>
    </message>
    <message>
      <source>%1 (continued)</source>
      <translation>%1 (suite)</translation>
    </message>
    <message>
      <source>chosen now</source>
      <translation>choisi maintenant</translation>
    </message>
  </context>
  <context>
    <name>TSetupSupporter</name>
    <message>
      <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
      <translation>Défaillance totale du convertisseur A/N. La carte n’est peut-être pas installée, ou elle l’est à une autre adresse de base.</translation>
    </message>
    <message>
      <source>Total A/D failure</source>
      <translation>Défaillance totale du convertisseur A/N</translation>
    </message>
    <message>
      <source>Channel %1</source>
      <translation>Canal %1</translation>
    </message>
    <message>
      <source>Start</source>
      <translation>Démarrer</translation>
    </message>
    <message>
      <source> Series</source>
      <translation> série</translation>
    </message>
    <message>
      <source>%1 %2%3 Settings Program</source>
      <translation>Programme de réglage %1 %2%3</translation>
    </message>
    <message>
      <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
      <translation>Ce programme vous aide à configurer les cavaliers d'option et les réglages de ce produit. Ayez le produit en main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
      <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
      <translation>{\cf1\fs24\b Les cercles jaunes} renseignent sur le réglage des cavaliers et des commutateurs.</translation>
    </message>
    <message>
      <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
      <translation>{\cf2\fs24\b Les cercles bleus} sont purement informatifs. Ils renseignent sur les fonctions standard et optionnelles de la gamme.</translation>
    </message>
    <message>
      <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
      <translation>{\cf3\fs24\b Les cercles rouges} traitent de l'étalonnage et des réglages qui demandent de piloter réellement le matériel. Relancez ce programme de réglage une fois la carte installée. Reprenez les {\cf1 cercles de réglage} (avec les mêmes réglages) pour configurer ce programme, puis effectuez les {\cf3 cercles d'étalonnage}.</translation>
    </message>
    <message>
      <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
      <translation>Passez la souris sur les cercles pour voir les fenêtres de {\cf1 réglage}, de {\cf2 fonctions} et d'{\cf3 étalonnage}. Cliquez sur un cercle pour que sa fenêtre reste à l'écran. Vous pouvez garder autant de ces fenêtres ouvertes en même temps que vous le souhaitez.</translation>
    </message>
    <message>
      <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
      <translation>{\fs32\b Remarque :} réglez bien les cavaliers de chaque groupe d'options \emdash  les options de chaque port se règlent de la même façon ; ce programme ne montre le réglage qu'une fois, mais vous devez le faire pour chaque groupe d'options de votre carte.</translation>
    </message>
    <message>
      <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
      <translation>Pour voir la liste des cartes %1 installées, cliquez sur "%2" dans le menu Fichier.</translation>
    </message>
    <message>
      <source>Display %1 Cards Installed</source>
      <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
      <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
      <translation>Il existe plusieurs moyens d'obtenir une assistance technique. Le premier et le plus rapide est de parcourir les sections utiles du manuel. Certaines questions demandent toutefois une aide personnelle, et %1 est prêt à vous l'apporter. Vous pouvez nous appeler %2 pour toute question sur le produit.</translation>
    </message>
    <message>
      <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
      <translation>Pour vous aider au mieux et au plus vite, nous vous demandons d'être devant votre ordinateur lors de l'appel, avec le manuel du produit %1 et le CD Software Master à portée de main.</translation>
    </message>
    <message>
      <source>%1%2 Settings Program</source>
      <translation>Programme de réglage %1%2</translation>
    </message>
    <message>
      <source>No %1 Series Card Found</source>
      <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
      <source>No %1 Found</source>
      <translation>Aucun %1 trouvé</translation>
    </message>
    <message>
      <source>Instructions for Settings utility</source>
      <translation>Mode d'emploi du programme de réglage</translation>
    </message>
    <message>
      <source>How to use this program</source>
      <translation>Utilisation de ce programme</translation>
    </message>
    <message>
      <source>Listing the installed cards failed: %1</source>
      <translation>La liste des cartes installées n’a pas pu être établie : %1</translation>
    </message>
    <message>
      <source>unknown error</source>
      <translation>erreur inconnue</translation>
    </message>
    <message>
      <source>(%1 more card reported by the driver, not listed)</source>
      <translation>(%1 autre carte signalée par le pilote, non listée)</translation>
    </message>
    <message>
      <source>(%1 more cards reported by the driver, not listed)</source>
      <translation>(%1 autres cartes signalées par le pilote, non listées)</translation>
    </message>
    <message>
      <source>%1 Cards installed</source>
      <translation>Cartes %1 installées</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Fermer</translation>
    </message>
    <message>
      <source>No Card Found</source>
      <translation>Aucune carte trouvée</translation>
    </message>
    <message>
      <source>%1 %2%3 card</source>
      <translation>Carte %1 %2%3</translation>
    </message>
    <message>
      <source>Technical Support</source>
      <translation>Assistance technique</translation>
    </message>
    <message>
      <source>How to get technical support</source>
      <translation>Comment obtenir une assistance technique</translation>
    </message>
  </context>
  <context>
    <name>TFileReplacement</name>
    <message>
      <source>it is a symbolic link, which is not followed; only a regular file is replaced</source>
      <translation>c’est un lien symbolique, qui n’est pas suivi ; seul un fichier ordinaire est remplacé</translation>
    </message>
    <message>
      <source>it is a folder</source>
      <translation>c’est un dossier</translation>
    </message>
    <message>
      <source>it is not a regular file</source>
      <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
      <source>its folder takes no new files</source>
      <translation>son dossier n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
      <source>cannot make a file in its folder: %1</source>
      <translation>impossible de créer un fichier dans son dossier : %1</translation>
    </message>
    <message>
      <source>written, but its folder could not be synced: %1</source>
      <translation>écrite, mais son dossier n’a pas pu être synchronisé : %1</translation>
    </message>
  </context>
  <context>
    <name>TSheetPrinter</name>
    <message>
      <source>PDF documents (*.pdf)</source>
      <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
      <source>the PDF could not be started</source>
      <translation>le PDF n’a pas pu être commencé</translation>
    </message>
    <message>
      <source>the PDF could not be finished</source>
      <translation>le PDF n’a pas pu être terminé</translation>
    </message>
    <message>
      <source>Print %1</source>
      <translation>Imprimer %1</translation>
    </message>
  </context>
  <context>
    <name>ProgramIdentity</name>
    <message>
      <source>VELUM-4 Setup Guide</source>
      <comment>DisplayName</comment>
      <translation>Guide de configuration VELUM-4</translation>
    </message>
    <message>
      <source>KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147</source>
      <comment>Support</comment>
      <translation>l’assistance technique de KORVEL, entre 8 h et 17 h, heure du Pacifique, au (555) 555-0147</translation>
    </message>
  </context>
</TS>
