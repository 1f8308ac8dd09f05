# Sources that a unity build (VQZ_UNITY_BUILD) compiles on their own: each has file-local helpers, aliases or
# registration flags whose names a neighbour in its directory uses too, which one batch cannot hold twice.
# A new source that clashes with a neighbour in the unity build goes here (or its helper gets a name of its
# own, or moves to a header that both share).
set(VQZ_UNITY_ALONE
  engine/backend/sdl/SdlImageCodec.cpp
  engine/content/Reflection.cpp
  engine/content/TemplateLoader.cpp
  engine/physics/Collider.cpp
  engine/physics/DistanceConstraint.cpp
  engine/physics/Rigidbody.cpp
  engine/render/DebugOverlay.cpp
  engine/render/Font.cpp
  engine/render/Material.cpp
  engine/render/Mesh.cpp
  engine/render/MeshPrimitives.cpp
  engine/render/Texture.cpp
  engine/services/FakeGameService.cpp
  engine/services/ServiceDispatcher.cpp
  engine/storage/BackgroundWriter.cpp
  engine/storage/StoredSettings.cpp
  engine/ui/RichText.cpp
  engine/ui/TextLayout.cpp
  src/avatars/AvatarGallery.cpp
  src/avatars/Player.cpp
  src/avatars/PlayerSeven.cpp
  src/campaign/graph/MapActivityTalentTutorial.cpp
  src/campaign/hub/UICharacterSwitcherWidgets.cpp
  src/campaign/hub/UITransitionMapIconPickerGamepad.cpp
  src/campaign/hub/UITransitionMapNavigation.cpp
  src/campaign/hub/UITransitionMapSelectParty.cpp
  src/campaign/hub/UITransitionPartyObjectives.cpp
  src/enemies/EnemyMadDogControl.cpp
  src/enemies/PotPlantStateControl.cpp
  src/frontend/title/UIPlayerProfile.cpp
  src/frontend/title/UITitleEnterTextBox.cpp
  src/frontend/title/UITransitionTitleiCloud.cpp
  src/hud/TriggerUILockToObject.cpp
  src/hud/UICardPanel.cpp
  src/hud/UIEnemyStatus.cpp
  src/hud/UILocalizedText.cpp
  src/hud/UISmallWidgets.cpp
  src/hud/UITransitionPlayerStatusEffects.cpp
  src/hud/UITransitionPower.cpp
  src/hud/UITransitionRewards.cpp
  src/hud/UITransitionStatus.cpp
  src/level/scripted/LevelActivityMutatingEnemies.cpp
  src/level/scripted/LevelActivityOffscreenSniper.cpp
  src/save/CharacterKeys.cpp
  src/save/SaveControlCampaign.cpp
  src/save/TextEncoding.cpp
  src/save/ZQAchievements.cpp
  src/scene/CameraControl.cpp
  src/scene/effects/SceneAnimation.cpp
  src/scene/effects/SceneMotion.cpp
  src/scene/triggers/EffectTargets.cpp
  src/scene/triggers/StockTargets.cpp
  src/scripting/LevelActivityHazards.cpp
  src/scripting/MissionObjectiveExitKinds.cpp
  src/shops/gems/UIGemCrafting2.cpp
  src/shops/info/UIGeneralInfo.cpp
  src/shops/powers/UIPowerShop.cpp
  src/shops/powers/UISelectPowers.cpp
  src/shops/talents/UIResetPerks.cpp
  src/shops/talents/UITransitionPerks.cpp
  src/shops/weapons/UIWeaponInfo.cpp
  src/shops/weapons/UIWeaponShop.cpp
  tests/avatars/MovementSplineTest.cpp
  tests/avatars/PlayerVariantsTest.cpp
  tests/content/LocalizationContentTest.cpp
  tests/content/SoundContentTest.cpp
  tests/enemies/EnemyJusticeServitorStateControlTest.cpp
  tests/hud/CharacterHudListenersTest.cpp
  tests/hud/UISlotWheelControlTest.cpp
  tests/hud/UITransitionGameCompleteTokensTest.cpp
  tests/hud/UITurnListPortraitsTest.cpp
  tests/items/CollectibleStaticMeshControlTest.cpp
  tests/level/MasterControlTest.cpp
  tests/powers/SpecialPowerSelectUnitTest.cpp
  tests/window/CampaignMapWindowTest.cpp
  tests/window/DialogueWindowTest.cpp
  tests/window/EffectKindsWindowTest.cpp
  tests/window/EnemyKindsWindowTest.cpp
  tests/window/EngineAvatarBeamWindowTest.cpp
  tests/window/GamepadPickerWindowTest.cpp
  tests/window/HealTextWindowTest.cpp
  tests/window/LevelCardsWindowTest.cpp
  tests/window/LineArrowsWindowTest.cpp
  tests/window/MapHubWindowTest.cpp
  tests/window/MissionCardsWindowTest.cpp
  tests/window/PowerPanelWindowTest.cpp
  tests/window/PowerPickingWindowTest.cpp
  tests/window/PowerShopWindowTest.cpp
  tests/window/RangedPowersWindowTest.cpp
  tests/window/RooftopDisplaysWindowTest.cpp
  tests/window/SortingPlantWindowTest.cpp
  tests/window/TalentsAndRefineryWindowTest.cpp
  tests/window/TutorialPathWindowTest.cpp
  tests/window/UiWindowTest.cpp
)
list(TRANSFORM VQZ_UNITY_ALONE PREPEND ${CMAKE_SOURCE_DIR}/)
set(VQZ_UNITY_SCOPES ${CMAKE_SOURCE_DIR})
foreach(dir tests bench fuzz)
  if(EXISTS ${CMAKE_BINARY_DIR}/${dir})
    list(APPEND VQZ_UNITY_SCOPES ${CMAKE_SOURCE_DIR}/${dir})
  endif()
endforeach()
set_source_files_properties(${VQZ_UNITY_ALONE} DIRECTORY ${VQZ_UNITY_SCOPES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
