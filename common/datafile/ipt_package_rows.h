#pragma once

class CFilePackage;
class CTableMulti;

// Replaces the member findings of each package that the inspected PC has by one package finding
// row of the inspection file's "#SWLIST" table swList (22 cells, GUBUN "0"; docs/inspection-rows.md),
// packages being found as PackageMatcher finds them and folded again while something folds, so two
// complete copies give two package rows. The package row is added before its members are deleted:
// when swList refuses it, nothing is deleted. The caller saves the inspection file again when
// something folded.
//
// Returns how many packages were folded; 0, with nothing changed, when packages is null.
int MergePackageRows(const CFilePackage *packages, CTableMulti &swList);
