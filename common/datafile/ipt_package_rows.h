#pragma once

class CFileIPT;
class CFilePackage;
class CTableMulti;

// Replaces the member findings of each package that the inspected PC has by one package finding
// row of the inspection file's "#SWLIST" table swList (22 cells, GUBUN "0"; docs/inspection-rows.md),
// packages being found as PackageMatcher finds them and folded again while something folds, so two
// complete copies give two package rows. The package row is added before its members are deleted:
// when swList refuses it, nothing is deleted.
//
// ipt is the inspection file that holds swList (saved again by the caller when something folded).
// Returns how many packages were folded; 0, with nothing changed, when packages is null.
int MergePackageRows(CFileIPT &ipt, const CFilePackage *packages, CTableMulti &swList);
