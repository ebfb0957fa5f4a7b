local kFunctions = [[
    SyncServerTime LoadLevel LoadLevelAsync GetLoadedLevel GetCurrent SharpMemoryCollect
    GetMainCamera GetExtraCamera InitMainCameraI AddExtraCamera RemoveExtraCamera CrashTest
    OpenWebPage SetUICameraFlags PlayMovie LoadScriptBundle UnloadScriptBundle CreatePacker GetFps
    ShowFps EncodeURL EnablePowerSave GetAppDataFolder GetAppPath GetPersistentDataPath
    GetStreamingAssetsPath Quit SetUpdateInterval GetStoryScriptID GetScene CreateScene AddSubLight
    AddMainLight DestroyScene GetStringHash GetUIPosition CameraLook RefLuaRecurisve GetChildren
    GetChildCount FindChild Find SetLayer AddComponent RemoveComponent EnableComponent LookAt
    EnableBoxCollider EnableLog GetSharedRes CreateSharedRes SetParent PlayParabolaPath
    PlayDrawFlyAction GetEntityEffect AddHighLightFuncToEntity DelEntityHighLightfunc DoHighLight
    CloseHighLight DoFlashWhiteEffect StopFlashWhite DoTrace DoTraceStraight ActorRebind
    HeadUIRefBone AddHeadUIExtralHight ActorDoShake SetActorSkinVisible SetChildrenVisivle
    SetActorTrigger AddHeadSprite AddHeadPrefabI GetHeadPrefab AddHeadLabel GetHeadLabel
    SetHeadeLabelVisibel RemoveHeadChild ClearHurtLabelList ChangeWuShuangType StopEffectType
    AddMaskLayerForMainLight AddCameraPath AddExport GetDirectToMouse GetTraceStraightEndPos
    GetMouseWorldPosition GetScreenWidth InitBloodbar InitTalkPanel InitActorLabel
    InitActorCastMoveCurve InitActorLabelCurve InitActorNamePrefab InitFakeShadow AttachShadowI
    DetachShadowI SwitchShadowI AddOccludeViewerI RefreshOccluderShader SwitchSimpleRealShadowI
    DoUniqueEffectI AnimatedMode CastMove DoLightningLine DoActorDissolution ClearDissolution
    InitShatterInfo DoShatterEffect ShowSkillArea ChangeSkyObjMaterial GetTagMainCamera
    DoActorFadeOut AttachWeaponTrailI DettachWeaponTrailI ActiveWeaponTrailI DeactiveWeaponTrailI
    StopCastMove GetChild ChangeMaterialProperty IOSCheckCameraEffect QualitySettingProperty
    SetQualityLevel GetQualityLevel SetEffectDefaultLevel ReloadLightMap DisplayPostProcessEffectI
    SetResolution GetResolution SetAnnounceUrl GetDeviceType IsEditor SetAnnounceURL CheckNumTest
    ToNumTest CheckStrTest CheckGetObject EnableConsoleLog SetMeshMainTexture GameTestCode
    OpenCloudVoice
]]

Test:Case("the Game table has exactly its 140 functions", function()
    local expected, differences, count = {}, {}, 0
    for name in kFunctions:gmatch("%S+") do
        expected[name], count = true, count + 1
    end
    for name, value in pairs(Game) do
        if type(value) == "function" and not expected[name] then
            table.insert(differences, "extra " .. name)
        end
    end
    for name in pairs(expected) do
        if type(rawget(Game, name)) ~= "function" then
            table.insert(differences, "missing " .. name)
        end
    end
    Test:Equal({count, differences}, {140, {}})
end)
