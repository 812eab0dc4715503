<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>Une erreur inattendue s'est produite lors de la mise à jour des commandes.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Schémas exportés</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Schémas importés</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>Aucun schéma de commandes n'est disponible pour cette application pour le moment.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>Le fichier CFG a été mis à jour</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Rappel</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Réticule</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Réticule</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Croix</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Point</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Croix et point</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Image personnelle</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Afficher le réticule</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacité</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Choisir une image…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Image trop volumineuse</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Images</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Garder les touches</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>Croix directionnelle</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Défilement par les bords</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Vue libre</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Verrouiller le curseur</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>Croix directionnelle MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Héros</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>Compétence MOBA</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>Compétence MOBA</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Type de rayon</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom à la souris</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Curseur natif</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Viser</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Regarder autour</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Tirer</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Faire pivoter</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Défilement</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Touches d'origine</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Défilement intelligent</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>État</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Balayage</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Appui</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Appui répété</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Inclinaison</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Éditeur de commandes</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifications enregistrées</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Commandes réinitialisées</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Saisissez un nom</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>Un schéma de ce nom existe déjà</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Appui</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Appui répété</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>Croix directionnelle</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Viser</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Balayage</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Faire pivoter</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Inclinaison</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Vue libre</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Défilement</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Défilement par les bords</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Zoom à la souris</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>Croix directionnelle MOBA</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>Compétence MOBA</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Défilement intelligent</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>State</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Verrouiller le curseur</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Curseur natif</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Garder les touches</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Touches d'origine</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Schéma</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>Aucun schéma</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Clavier</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Manette</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Faites glisser une commande sur l'image</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Télécharger les dernières commandes de cette application ? Les modifications non enregistrées seront perdues.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Mise à jour…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Choisir un fichier de commandes</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Fichiers cfg (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>Impossible d'importer ce fichier : ce n'est pas un fichier de commandes de cette version.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>Un nom ne peut pas contenir %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>Aucune manette connectée</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Joystick gauche</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Joystick droit</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS haut</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS bas</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS gauche</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS droite</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS haut</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS bas</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS gauche</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS droite</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Suppr</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Exporter des schémas</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Enregistrer les schémas sous</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Fichiers cfg (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Importer des schémas</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>Un schéma de ce nom existe déjà. L'importer sous le nom</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>Ce nom est déjà pris ou vide</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>Une commande par ligne. Cliquez sur l'image, puis faites un clic droit sur un point pour insérer sa position.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>Le script contient une commande inconnue.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
    </context>
    <context>
        <name>LsgGameRoomChatWindow</name>
        <message>
            <source>GameRoom</source>
            <translation>GameRoom</translation>
        </message>
        <message>
            <source>1 viewer</source>
            <translation>1 spectateur</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 spectateurs</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Réactiver le son du direct</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Couper le son du direct</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>Aucun message pour l'instant</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Dites quelque chose</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Commentaires</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Terminer la GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Les moments ont besoin du cloud Lumio, inaccessible pour le moment</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Exporter des macros</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>Aucune macro à exporter</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Exporter les macros vers</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Démarrée</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Arrêtée</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Terminée</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Le nom ne peut pas être vide</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Une macro portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Le nom de la macro ne peut pas contenir les caractères suivants</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ce nom de fichier est réservé</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Un dossier portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importer des macros</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>Ces macros existent déjà. Remplacez-les ou importez-les sous un nouveau nom.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>Ces fichiers ne sont pas des macros et ne sont pas importés :</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Gestionnaire de macros</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Toutes</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Récentes</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Les macros que vous lisez apparaissent ici</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>Aucune macro pour l'instant. Enregistrez-en une pour rejouer vos actions dans le jeu.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Supprimer le dossier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Enregistrer une nouvelle macro</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>Nouveau dossier</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Le nom ne peut pas être vide</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Une macro portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Le nom de la macro ne peut pas contenir les caractères suivants</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros importées avec succès.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportées avec succès.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ce nom de fichier est réservé</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importée avec succès.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unifiée avec succès</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Un dossier portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Le nom du dossier ne peut pas contenir les caractères suivants</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>Ce raccourci est déjà utilisé</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Journaux</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Modifier la macro fusionnée</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>L'activité des macros de toutes les instances s'affiche ici</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Fusionner</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planifier</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Importer des macros</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>Fichiers JSON (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Lecture des fichiers de macro…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Paramètres de %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Répéter</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>Un nombre de fois</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>Pendant une durée</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Jusqu'à l'arrêt</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Boucles</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervalle (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Lire au démarrage du lecteur</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Redémarrer le lecteur toutes les (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Arrêter sur l'écran d'accueil</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Ne pas afficher cette fenêtre une fois terminé</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Raccourci</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Appuyez sur les touches</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>Aucun raccourci</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>Vous ne pouvez pas créer d'autres sous-dossiers</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Planificateur de macros</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Une fois</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 j</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Toutes les %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>Nouvelle planification</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>Aucune planification. Ajoutez-en une pour lire une macro à une heure donnée.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Supprimer cette planification ?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Répéter toutes les</translation>
        </message>
        <message>
            <source>d</source>
            <translation>j</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planifier</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Le nom ne peut pas être vide</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>Une macro portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Le nom de la macro ne peut pas contenir les caractères suivants</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>Ce nom de fichier est réservé</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>Un dossier portant le même nom existe déjà</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Modifier la macro fusionnée</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Fusionner des macros</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Ajoutez les macros à exécuter, dans l'ordre</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Boucles</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Intervalle (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Délai (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Fusionner</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Unifier : sûr ?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Unifier</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Grouper</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Séparer</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Opérations de synchronisation</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Vos saisies dans cette instance sont reproduites dans les instances ci-dessous.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Choisissez les instances qui reproduisent vos saisies dans cette instance.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>Aucune autre instance n'est en cours d'exécution. Démarrez-en une pour la synchroniser.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Arrêter la synchronisation</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Démarrer la synchronisation</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Impossible de rechercher des mises à jour.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>La version %1 est disponible.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 est à jour.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 Mo de mémoire, %3 processeurs</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>La recherche de mises à jour n'est pas encore disponible dans cette version.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Image inconnue</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>La recherche de mises à jour nécessite le cloud du produit, et aucune adresse de cloud n'est configurée.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Pub</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jouer maintenant</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Le paramètre n'a pas pu être modifié dans Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Enregistrez les modifications et redémarrez pour terminer.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Échec du changement d'ABI</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Pont de débogage Android</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Pont de débogage Android (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Permet aux outils de développement de se connecter à Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Partager les pages de mémoire identiques</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Récupérer la mémoire qu'Android n'utilise pas</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Échanger la mémoire sur le disque</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Architectures d'applications prises en charge</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Non signalé pour cette instance</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifications enregistrées</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Débogage des entrées</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Afficher les appuis</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android marque chaque toucher sur son écran.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Emplacement du pointeur</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android affiche la position et le tracé de chaque toucher.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Télécharger automatiquement avec %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Téléchargez %1 pour une meilleure expérience</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Télécharger manuellement depuis notre page officielle</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Périphériques</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Haut-parleur</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Le choix d'un périphérique n'est pas encore disponible dans cette version.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microphone</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Émettre un son à chaque appui</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Caméra</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>Cet appareil n'est pas pris en charge</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Avertissement de performances</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 est actuellement limité à 1 cœur de processeur sur votre PC. Consultez la FAQ qui explique comment résoudre ce problème.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Lire la FAQ</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>Impossible de démarrer le gestionnaire d'instances</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord n'est pas lancé sur cet ordinateur : le jeu auquel vous jouez ne peut pas y être affiché</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>L'outil de sauvegarde n'a pas pu être lancé</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Démarrage d'Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>Impossible d'ouvrir le navigateur</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>Nouvel onglet</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Fermer l'onglet</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>Aucun onglet n'est ouvert</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Fermer le navigateur</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Téléchargement de %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 téléchargé</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 n'a pas été téléchargé : %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>Impossible d'ouvrir la fenêtre de discussion</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>Pas de connexion Internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Veuillez vérifier votre connexion Internet</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Réessayer</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Réparation réussie</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Vous pouvez maintenant démarrer Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Un problème est survenu</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Veuillez contacter %1 pour obtenir de l'aide.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Réparation mineure en cours</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>Encore quelques instants, ce sera terminé en un rien de temps.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Profil de l'appareil</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Modèle de téléphone</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>La liste des modèles de téléphone n'a pas pu être récupérée.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Le téléphone que voient Android et les applications.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Réseau mobile</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Fabricant personnalisé</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Marque personnalisée</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Modèle personnalisé</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Accès root</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Activer l'accès root</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Permet aux applications de s'exécuter avec les droits d'administrateur dans Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>L'accès root n'est pas proposé dans cette édition.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>Par défaut du système</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Mode éco</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Réduit la fréquence d'images du jeu pour économiser l'énergie et le processeur.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Fréquence d'images</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 i/s</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Son du jeu</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Fermer %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Voulez-vous essayer ces jeux populaires avant de partir ?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Toujours lancer cette application en plein écran</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Commandes de jeu</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Schéma de commandes</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>Cette application n'a pas de commandes de jeu.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Attribution des touches</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Afficher les commandes à l'écran</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacité</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Afficher les commandes de la manette</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Sensibilité de la souris</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Paramètres des jeux</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Lancer chaque application en plein écran</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Lancer en plein écran, application par application</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>Un interrupteur pour chaque jeu installé.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>La liste des jeux installés n'est pas encore disponible dans cette version.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Touche Échap</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Échap quitte le plein écran</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Échap libère le curseur de la souris verrouillé</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Manette</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Détecter les manettes</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Les manettes pilotent les jeux grâce à leurs configurations de touches.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Me prévenir quand une manette est connectée</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibration</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Transmet les vibrations du jeu à la manette.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Prise en charge native des manettes</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Confie la manette aux jeux qui la prennent en charge eux-mêmes.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatique</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fenêtre contextuelle Fle</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Installer depuis Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Vous allez être redirigé vers Google Play. Connectez-vous avec le compte Google de votre choix pour télécharger</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Un problème est survenu</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>Un problème est survenu lors de la connexion au réseau. Veuillez réessayer plus tard.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Gestionnaire multimédia</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Importation du moment sur votre compte Lumio</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Importation de l'enregistrement sur votre compte Lumio</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Le nom de la vidéo ne peut pas être vide</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Le nom de la vidéo ne peut pas contenir les caractères suivants :</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Le nom de la vidéo ne peut pas être un nom de fichier réservé</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>Une vidéo portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Impossible de renommer le fichier vidéo</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 moments capturés</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 enregistrements</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Captures d'écran</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Ouvrir le dossier dans le cloud</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Moments</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Enregistrements</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>Aucun moment pour l'instant</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>Aucun enregistrement pour l'instant</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Charger plus</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Les captures d'écran sont conservées dans la galerie Android et dans un dossier de cet ordinateur.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Ouvrir dans Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Ouvrir le dossier</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Réessayer l'importation</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Ouvrir dans le cloud</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Importer dans le cloud</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Ouvrir le fichier local</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Langue du lecteur et d'Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>Langue du système</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notifications</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Afficher les notifications Android sur le bureau</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Masquer les notifications après quelques secondes</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Garder le lecteur au-dessus des autres fenêtres</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Afficher la barre latérale</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Créer des raccourcis sur le bureau pour les jeux installés</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Partage</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Afficher sur Discord le jeu auquel je joue</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Autoriser les publicités</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Les publicités permettent à %1 de rester gratuit.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Dossier multimédia</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Images/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Choisir le dossier multimédia</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Notifications push</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Les actualités et offres que %1 peut vous envoyer.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Gérer</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>Le programme de services de %1 n'est pas installé.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Proposer la connexion Google au lancement d'un jeu</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Autoriser Android à ouvrir mes dossiers Documents et Images</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Emplacement d'enregistrement des captures d'écran.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>La traduction de l'écran</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>L'écran n'a pas pu être traduit</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Vérifiez votre connexion Internet et réessayez.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Traduction de l'écran…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>Pas encore de traduction</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Traduit par le cloud : les textes peuvent différer de ceux du jeu.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Traduire à nouveau</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Performances</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphismes</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Paramètres des jeux</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Périphériques</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Manette</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Préférences</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Téléphone</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>Données utilisateur</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avancé</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Masquer ou afficher le lecteur</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Accueil</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Applications récentes</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Faire pivoter</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Secouer</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Augmenter le volume</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Baisser le volume</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Couper ou rétablir le son</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Enregistrer l'écran</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Enregistrer un moment</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Ouvrir le dossier multimédia</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Installer un APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Ouvrir l'éditeur de commandes</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Activer ou désactiver les commandes de jeu</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Afficher ou masquer les commandes à l'écran</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Verrouiller ou libérer le curseur de la souris</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Ouvrir l'enregistreur de macros</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Mettre en pause ou lire les macros</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Ouvrir les opérations de synchronisation</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Démarrer ou arrêter les opérations de synchronisation</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Ouvrir le gestionnaire d'instances</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Définir la position</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Traduire l'écran</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Activer ou désactiver le mode éco</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Activer ou désactiver le mode avion</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Libérer de la mémoire</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Bouton du milieu</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Bouton de souris 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Bouton de souris 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>Ce raccourci est déjà utilisé pour une autre action</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Appuyez sur les touches</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Raccourcis par défaut</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Rétablir les valeurs par défaut</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>Consultez-le ici.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Commandes de jeu activées</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Commandes de jeu désactivées</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Choisissez un fichier APK</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Applications Android (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Déverrouiller le curseur de la souris</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Verrouiller le curseur de la souris</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Éditeur de commandes</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Installer un APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Gestionnaire multimédia</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Faire pivoter</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Secouer</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Mode avion : activé</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Mode avion : désactivé</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Mode éco : activé</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Mode éco : désactivé</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Libérer la mémoire</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Jouez en plein écran à partir d'ici.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Commandes de jeu</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom : en direct</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Enregistreur de macros</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Opérations de synchronisation</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Chat de l'assistant</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientation du jeu</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Où enregistrer les captures d'écran ?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Les captures d'écran sont enregistrées dans %1. Gardez ce dossier ou choisissez-en un autre.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Utiliser l'actuel</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Impossible d'enregistrer des captures d'écran dans ce dossier. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Choisir le dossier des captures d'écran</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Créer une GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Créez votre GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Les spectateurs voient ce nom dans la discussion.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Votre nom</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Diffusez votre jeu en direct</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Ouvrez une GameRoom pour le jeu auquel vous jouez. Les spectateurs la rejoignent via un lien, regardent votre partie, discutent avec vous et peuvent même appuyer sur des touches dans votre jeu.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>Ce jeu ne peut pas encore être diffusé</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>La diffusion en direct n'est disponible que pour certains jeux. Lancez l'un d'eux pour ouvrir une GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>Voir les jeux pris en charge</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Partagez votre GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Votre GameRoom est en direct</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Animé par %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Partagez ce lien avec vos spectateurs :</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Fermer Tarvix ?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>Les applications en cours s'arrêtent et leur progression non enregistrée peut être perdue.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Agrandir</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Garder au premier plan</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Mini-lecteur</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Collecte d'un rapport de problème…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Signaler un problème</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Enregistrement en pause</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Enregistrement en cours</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Boucle %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Synchronisée avec une autre instance</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Synchronisation suspendue</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Synchronisation en cours</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Reprendre la synchronisation</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Suspendre la synchronisation</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Arrêter la synchronisation</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>Comment était %1 ?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>Une minute de votre temps nous aide à l'améliorer.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Donner mon avis</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Pas maintenant</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Avertissement de performances</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Jouez et gagnez</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>Données utilisateur</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Espace disque</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Libérer de l'espace disque</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Compacte le disque de l'instance ; l'instance redémarre.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Le compactage du disque n'est pas encore disponible dans cette version.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Libérer de l'espace</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sauvegarde</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Sauvegarder et restaurer</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Enregistre les applications et les données de l'instance dans un fichier, ou les restaure.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>La sauvegarde et la restauration ne sont pas encore disponibles dans cette version.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Sauvegarder</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Espace disque insuffisant</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>La vérification du format du disque nécessite %1 Go libres sur %2. Libérez de l'espace et réessayez.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Vérification du format du disque</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Les disques de vos instances passent au format actuel, ce qui nécessite environ %1 Go sur %2. Les instances se ferment pendant l'opération.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Fait passer les disques des instances au format actuel : nécessite %1 Go libres sur %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Vérifier le format</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Réactiver le son</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Couper le son</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Couper le son de toutes les instances</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>Nouveau dossier</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Oups ! %1 a rencontré un problème et n'a pas pu démarrer. Consultez notre article d'assistance pour obtenir des conseils de dépannage. Si le problème persiste, notre équipe d'assistance est là pour vous aider.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>Voir l'article</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Échec du lancement</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>Pour utiliser %1, désactivez d'abord Hyper-V.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Consulter la FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Erreur : virtualisation désactivée</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>La virtualisation assistée par le matériel est désactivée sur votre système. %1 en a besoin pour fonctionner correctement : nous vous recommandons donc de l'activer. Si vous ne pouvez pas l'activer, essayez de télécharger %1 32 bits.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Activer la virtualisation matérielle</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recommandé</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Télécharger %1 - 32 bits</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Peut présenter des problèmes de performances</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Paramètres système incompatibles</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Veuillez activer la virtualisation pour commencer à utiliser %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Paramètres Windows incompatibles</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>Pour lancer %1, vous pouvez modifier vos paramètres Windows ou installer une nouvelle version de %1. Notre FAQ explique ces options en détail.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Consulter la FAQ</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Impossible de démarrer %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Veuillez libérer de l'espace disque pour continuer à utiliser %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>Voir l'article</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Quitter %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Une petite réparation est nécessaire avant le lancement.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Réparer maintenant</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Arrêt inattendu. Veuillez envoyer un rapport de problème.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Signaler un problème</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Espace disque insuffisant</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Votre PC n'a plus d'espace disque. Veuillez libérer de l'espace pour continuer à utiliser %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Mémoire insuffisante</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Votre PC manque de mémoire vive. Veuillez fermer quelques applications pour continuer à utiliser %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Les modifications n'ont pas pu être effectuées</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 n'a pas pu terminer les modifications nécessaires à son lancement. Veuillez libérer de l'espace disque, fermer les autres instances et réessayer.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 effectue quelques modifications</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Modifications nécessaires au lancement</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 doit effectuer quelques modifications pour démarrer, car certains de vos fichiers Windows ont été mis à jour récemment. La résolution peut prendre quelques minutes.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>L'espace disque de votre PC est presque épuisé. Veuillez libérer de l'espace pour continuer à utiliser %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Votre PC n'a plus d'espace disque. Veuillez libérer de l'espace disque pour continuer à utiliser %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Choisir un ou plusieurs fichiers</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Choisir un fichier</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Votre capture d'écran est enregistrée.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Impossible d'installer l'APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>Cet APK n'est pas compatible avec la version de %1 que vous utilisez. L'article ci-dessous propose une solution.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Impossible de lire le fichier de configuration.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 n'a pas pu être démarré</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Veuillez attendre la fin du nettoyage du disque avant de lancer %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 ne peut pas démarrer</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Veuillez attendre la fin de la vérification du format du disque avant de lancer %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Impossible de lancer %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Veuillez attendre la fin de la sauvegarde et de la restauration avant de lancer %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>Une erreur inattendue s'est produite (code d'erreur : %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Erreur lors du démarrage de %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Certaines configurations de Windows perturbent %1. Pour résoudre ce problème, consultez notre guide détaillé.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Lire l'article</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Impossible d'initialiser les graphismes.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Impossible de lancer %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 ne peut pas démarrer en raison de problèmes liés aux graphismes. Cliquez sur « Voir l'article » pour découvrir des solutions possibles.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Votre PC n'a plus d'espace disque. Veuillez libérer de l'espace pour installer l'APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Redémarrage requis</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>Nous vous recommandons de redémarrer %1, car le mode avion est activé depuis longtemps.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrer</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Ne plus afficher</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>La capture d'écran n'a pas été prise : Android n'a pas répondu.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android n'a pas terminé l'installation de %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android n'a pas terminé l'importation des fichiers.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Un moment est en cours de traitement, impossible d'en enregistrer un nouveau</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Traitement du moment</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Votre vidéo a été enregistrée.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Fichiers supplémentaires requis</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>Ce jeu nécessite une autre version d'Android. Veuillez choisir le mode de téléchargement.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Connectez-vous à votre compte Tarvix</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Compte</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Vérifiez votre navigateur</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Terminez la connexion dans votre navigateur web</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Vous ne voyez pas l'onglet du navigateur ? Réessayez</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Activer le mode Moments</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Connexion réussie</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>Vous pouvez maintenant utiliser le mode Moments et enregistrer vos meilleures parties</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>Vous êtes maintenant connecté.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Utilisateur Lumio</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Connecté avec Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Confirmer la déconnexion</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>Vous ne pourrez plus accéder à vos moments enregistrés dans le cloud. Voulez-vous vraiment vous déconnecter ?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Jouer maintenant</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Votre moment a été enregistré.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Échec de l'importation de la vidéo : la vidéo dépasse la durée maximale de %1 minutes.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Importation sur votre compte Lumio : %1</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Moment</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>Une erreur s'est produite lors de l'importation de votre fichier. Veuillez réessayer</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Échec de l'importation des moments</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>Import terminé sur votre compte Lumio : %1</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Moments</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Impossible d'exécuter plusieurs macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Une seule macro peut être lue à la fois</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Plus de chance la prochaine fois</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Vous aurez bien d'autres occasions de gagner des pebCoin sur Tarvix !</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Félicitations !</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Vos gains ont été crédités sur votre compte.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>Vous avez gagné</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Récupérer la récompense</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Connexion réussie</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Ajouter une carte cadeau</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Saisissez le code de la carte cadeau</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Le montant sera ajouté à votre solde pebCoin</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Ajouter au compte</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Veuillez patienter</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Connectez-vous pour récupérer</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Gagner</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Découvrez pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>La monnaie de jeu que vous attendiez.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5 % de cashback</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Gagnez en jouant</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Gagnez jusqu'à %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>lors de votre première connexion.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Connexion/Inscription</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>Mon compte</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Ajouter une carte cadeau</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>Qu'est-ce que pebCoin ?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>Mode d'emploi</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>Aucune offre disponible</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Revenez bientôt pour découvrir d'autres façons de gagner des pebCoin !</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Enregistrement de l'écran</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Le montant de votre carte cadeau a été ajouté à votre solde pebCoin.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Utiliser un autre code</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Enregistrement vidéo</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Arrêter l'enregistrement de l'écran</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Une erreur s'est produite. Veuillez réessayer.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>Ce code de carte cadeau est non valide ou a expiré.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Erreur !</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>Cette fonction nécessite d'autres paramètres. Consultez l'article pour résoudre le problème.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>Impossible de démarrer l'enregistrement</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>Le moment n'a pas pu être enregistré</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Votre GameRoom est terminée</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Ouvrez d'abord un jeu : chaque jeu garde sa propre orientation.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Orientation du jeu</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Choisissez comment ce jeu s'affiche à l'écran.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Paysage</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>Le jeu se ferme et redémarre en portrait.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>Le jeu se ferme et redémarre en paysage.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Redémarrer le jeu ?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Enregistrer et redémarrer</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Mois précédent</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Mois suivant</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (portrait)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (personnalisée)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Résolution d'affichage</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Taille de l'écran Android en pixels. Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Ajouter une résolution personnalisée</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Densité de pixels</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Densité de pixels (PPP)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Des valeurs plus élevées agrandissent le texte et les icônes de l'écran Android.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Échelle de l'interface</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Taille des boutons et des textes du lecteur. Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>La largeur et la hauteur doivent être comprises entre %1 et %2 pixels.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 figure déjà dans la liste.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Enregistrée pour toutes les instances ; choisissez-la ci-dessus.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Curseur de la souris</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Utiliser le curseur de souris du lecteur au-dessus des jeux</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Désactivé : le curseur du système. Appliqué dès l'enregistrement.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Graphismes</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatique</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Logiciel</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Moteur graphique</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Mode du moteur graphique</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Performances convient à la plupart des jeux ; Compatibilité aide lorsqu'un jeu s'affiche mal.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performances</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibilité</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Moteur de rendu graphique</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>Textures ASTC</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>Mode de décodage des textures compressées des jeux.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Décodage logiciel</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Décodage matériel</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Moteur de rendu de l'interface</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>Manière dont le lecteur dessine sa propre fenêtre. Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Privilégier le GPU dédié</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Utilise la carte graphique dédiée lorsque l'ordinateur en possède deux.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Carte graphique</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Non signalé par le moteur de rendu</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Chargement</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Redémarrage</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Performances</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 cœur</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 cœurs</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 Mo</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Processeur et mémoire</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>Allocation du processeur</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Cœurs de processeur que l'instance peut utiliser. Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Allocation de la mémoire</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Mémoire attribuée à l'instance. Prend effet après un redémarrage.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Fréquence d'images</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Nombre maximal d'images par seconde dessinées par l'instance.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Activer les fréquences d'images élevées</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Permet aux jeux de demander plus de 60 images par seconde.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Activer la VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Évite le déchirement de l'image ; peut ajouter un léger retard de saisie.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Afficher les FPS pendant le jeu</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>Le compteur d'images par seconde n'est pas encore affiché sur cette plateforme.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Modifications enregistrées. Redémarrez %1 pour les appliquer.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Modifications enregistrées</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Enregistrer les modifications</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Recommandé : %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Appuyez sur F11 pour quitter le plein écran</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Curseur de la souris verrouillé. Appuyez sur Ctrl + Maj + F8 pour le déverrouiller</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Curseur de la souris déverrouillé</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Manette détectée. Ses commandes sont prêtes à l'emploi</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Les dossiers ne peuvent pas être importés. Déposez plutôt les fichiers</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Plusieurs caméras détectées</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Choisissez la caméra utilisée par les applications dans Paramètres &gt; Appareil.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Ouvrir les paramètres</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 n'est pas disponible dans cette version</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>L'enregistreur de macros</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>Le gestionnaire multimédia</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>La synchronisation des instances</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>La traduction de l'écran</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>L'écran n'a pas pu être traduit</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Votre ordinateur fonctionne sur batterie. Branchez le chargeur pour de meilleures performances</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Mémoire réduite : %1 Mo libérés</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Mode avion : activé</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Mode avion : désactivé</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Commandes de jeu mises à jour</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>Les commandes de jeu par défaut ont été mises à jour. Si vous avez créé vos propres commandes, elles ne sont pas concernées.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>Aucun programme n'a été trouvé pour ouvrir %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>Cette page se trouve sur le cloud du produit, et aucune adresse de cloud n'est configurée.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Appuyez sur {%1} pour regarder autour avec la souris.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Les effets de jeu ont été mis à jour</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Fonctionnement sur batterie</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Ne plus afficher</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Arrêtez d'abord l'enregistrement de la macro</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>Aucune opération n'a été effectuée</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Lien copié</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>Terminer votre GameRoom ?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Vos spectateurs ne verront plus votre jeu, et la discussion prendra fin.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>Terminer la GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exportées avec succès.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unifiée avec succès</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro importée avec succès.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros importées avec succès.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>À propos de ces publicités</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Les publicités permettent à %1 de rester gratuit. Vous pouvez les désactiver dans Paramètres &gt; Préférences.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Autoriser les publicités ?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Les publicités permettent à %1 de rester gratuit. Autorisez-les pour le soutenir ; vous pouvez changer cela à tout moment dans Paramètres &gt; Préférences.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Autoriser les publicités</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Pas maintenant</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Faire défiler vers le bas</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Un problème pour vous connecter ?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>Cette publicité est affichée par le jeu.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Recherche de mises à jour des effets de jeu…</translation>
        </message>
    </context>
</TS>
