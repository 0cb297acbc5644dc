// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Pointers that parts of the game keep to particular objects, so that they can delete them later.
// `clearWorld` nulls every one of them before it deletes the objects.
#pragma once

class GameObject;
class Shield;

extern Shield* shieldObject;
extern GameObject* shieldPercentText;
extern GameObject* waveNumberText;
extern GameObject* scoreNumberText;
extern GameObject* pausedText;
extern GameObject* resumeText;
extern GameObject* restartCaptionText;
extern GameObject* restartCodeText;
extern GameObject* clickPromptText;
// The introduction's pictures and its robot ship.
extern GameObject* introFace;
extern GameObject* introPlanet;
extern GameObject* introNeighbour;
extern GameObject* introCollector;
extern GameObject* introRobotShip;

void clearKeptObjects();

// Deletes the kept object, if any, and nulls the pointer.
void deleteKeptObject(GameObject*& kept);
