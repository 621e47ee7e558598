# Sourced by the scenarios that follow a league race's hand-over up to the load of its track.

# stand_in_track_scenes FOLDER: writes, under FOLDER/Scenes, a track and a race interface that show only that they were
# loaded, for a `resources FOLDER` line to put in place of the real ones.
stand_in_track_scenes() {
    mkdir -p "$1/Scenes"
    local scene
    for scene in TrackOsaka RaceInterface; do
        cat >"$1/Scenes/$scene.xml" <<XML
<Scene><Object use="Kit/LeagueScreen" mode="Overlay"><Label text="LOADED $scene"/></Object></Scene>
XML
    done
}
