// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The kept object pointers and their clearing.
#include "world/kept_objects.h"

#include <initializer_list>

#include "world/game_object.h"

Shield* shieldObject = nullptr;
GameObject* shieldPercentText = nullptr;
GameObject* waveNumberText = nullptr;
GameObject* scoreNumberText = nullptr;
GameObject* pausedText = nullptr;
GameObject* resumeText = nullptr;
GameObject* restartCaptionText = nullptr;
GameObject* restartCodeText = nullptr;
GameObject* clickPromptText = nullptr;
GameObject* introFace = nullptr;
GameObject* introPlanet = nullptr;
GameObject* introNeighbour = nullptr;
GameObject* introCollector = nullptr;
GameObject* introRobotShip = nullptr;

void clearKeptObjects() {
  shieldObject = nullptr;
  for (GameObject** kept : {&shieldPercentText, &waveNumberText, &scoreNumberText, &pausedText, &resumeText,
                            &restartCaptionText, &restartCodeText, &clickPromptText, &introFace, &introPlanet,
                            &introNeighbour, &introCollector, &introRobotShip}) {
    *kept = nullptr;
  }
}

void deleteKeptObject(GameObject*& kept) {
  delete kept;
  kept = nullptr;
}
